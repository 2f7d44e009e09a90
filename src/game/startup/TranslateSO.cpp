/*
 * Reads an XML document whose root has one element per language, each with entries named after the
 * text objects they translate. Load must run first: it parses the document, lists the languages,
 * picks one on the first start and sets langActive. Translate then looks up the active language
 * and the object's name. The chosen language lives in Preferences both as a code, used for the
 * texts, and as an index, used for the flag.
 */
#include "game/startup/TranslateSO.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

namespace {

constexpr auto prefGameLang = "GameLang";
constexpr auto prefGameLangId = "GameLangId";

std::string InnerXml(pugi::xml_node element) {
    std::ostringstream xml;
    // Prints the children without the element's own tags, and raw, so that no indentation or line
    // breaks are added to the text.
    for (const pugi::xml_node child : element) child.print(xml, "", pugi::format_raw);
    return xml.str();
}

bool IsAmong(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

void TranslateSO::Load() {
    // Later calls do nothing, even if the first one could not read the document.
    if (std::exchange(loaded, true)) return;
    // By default pugixml drops text that is only white space, which would lose a space standing
    // between two styled words.
    if (const auto result = xmlDoc.load_string(xmlFile.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result)
        Log::Error("The translations cannot be read: {}", result.description());
    allLangs = getAllLangs();
    // Needs allLangs filled, and must come before langActive is read, because it may store the
    // language.
    FirstStartControl();
    langActive = Preferences::GetString(prefGameLang);
}

std::vector<std::string> TranslateSO::getAllLangs() const {
    std::vector<std::string> codes;
    // White space between the language elements is kept as text nodes by the parse flags, so these
    // are filtered out here.
    for (const pugi::xml_node language : xmlDoc.document_element())
        if (language.type() == pugi::node_element) codes.emplace_back(language.name());
    return codes;
}

void TranslateSO::FirstStartControl() {
    if (Preferences::Has(prefGameLang)) return;
    const auto found = std::ranges::find(allLangs, DetectSystemLanguage());
    // If the detected language has no translation, nothing is stored and the detection runs again
    // at the next start.
    if (found != allLangs.end()) ChangeLang(static_cast<int>(found - allLangs.begin()));
}

std::string TranslateSO::DetectSystemLanguage() {
    const DeviceFacts& device = Platform::Get().device;
    // Chinese from Taiwan, Hong Kong or Macau is not counted as simplified, so zh with TW gives
    // "en".
    const bool simplifiedChinese = device.language == "zh" && !IsAmong(device.region, {"TW", "HK", "MO"});
    const bool known = IsAmong(device.language, {"fr", "de", "it", "ja", "ko", "pt", "ru", "es", "tr"});
    return known || simplifiedChinese ? device.language : "en";
}

void TranslateSO::ChangeLang(int langIndex) {
    // An index outside the list throws here, before either preference is written.
    langActive = allLangs.at(langIndex);
    Preferences::SetString(prefGameLang, langActive);
    Preferences::SetInt(prefGameLangId, langIndex);
}

Sprite TranslateSO::GetFlagImage() const {
    // A negative index turns into a huge unsigned one and fails the range test. The flag pictures
    // must stand in the order of the document's languages.
    const std::size_t index = Preferences::GetInt(prefGameLangId);
    return index < flagImgs.size() ? flagImgs[index] : nullptr;
}

void TranslateSO::Translate(Text& text) const {
    // A missing node in pugixml is a null node whose own lookups give null again, so an unknown
    // language or name leaves the text as it was.
    const pugi::xml_node entry = xmlDoc.document_element().child(langActive.c_str()).child(text.Owner().name.c_str());
    if (entry.type() != pugi::node_element) return;
    // Rich text keeps its inline markup; other text gets only the plain words.
    text.text = text.style.rich ? InnerXml(entry) : RichText::Parse(InnerXml(entry)).plain;
}

void TranslateSO::TranslateTexts(const std::vector<Text*>& texts) const {
    Log::Info("TranslateTexts: {}", langActive);
    for (Text* text : texts) Translate(*text);
}
