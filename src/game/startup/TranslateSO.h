#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/StateAsset.h"
#include "engine/render/Texture.h"

class Text;

/// The translations, and the language that the player has chosen.
class TranslateSO : public StateAsset {
public:
    /// `<language><en><txtOk>OK</txtOk></en>...</language>`, where "txtOk" is the name of a text's object.
    std::string xmlFile;
    std::vector<Sprite> flagImgs;  ///< One for each language, in the document's order.
    std::vector<std::string> allLangs;

    /// Reads the document; on the very first start, also chooses the system's language. Later calls do nothing.
    void Load();

    /// "--" until the document is loaded.
    const std::string& ActiveLang() const { return langActive; }
    void ChangeLang(int langIndex);
    Sprite GetFlagImage() const;

    /// A text whose name the document does not know is left alone.
    void Translate(Text& text) const;
    void TranslateTexts(const std::vector<Text*>& texts) const;

    static std::string DetectSystemLanguage();

private:
    std::vector<std::string> getAllLangs() const;
    void FirstStartControl();

    std::string langActive = "--";
    pugi::xml_document xmlDoc;
    bool loaded = false;
};
