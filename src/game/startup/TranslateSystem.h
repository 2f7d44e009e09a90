#pragma once

#include "engine/ui/Image.h"
#include "game/startup/TranslateSO.h"

/// Keeps a scene's texts in the chosen language: those it finds when it starts, and those made later.
class TranslateSystem : public Component {
public:
    Asset<TranslateSO> translateSo;
    Ref<Image> flagSelectImg;  ///< Optional: the picture on the language button.
    Ref<Object> langSelectBox;

    void ChangeLang(int langIndex);
    /// Shows the list of languages, or hides it.
    void OpenLangPanel();

    void Start() override;

private:
    void Refresh();
    void OnTextCreated(Text& text);
};
