#include "scenes/startup/Languages.h"

#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextLayout.h"
#include "game/startup/TranslateSO.h"

namespace {

void MergeFile(const Path& file, pugi::xml_node root) {
    pugi::xml_document part;
    if (const auto result = part.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result)
        return Log::Error("{}: {}", file.string(), result.description());
    for (pugi::xml_node language : root)
        for (const pugi::xml_node entry : part.document_element().child(language.name()))
            if (entry.type() == pugi::node_element) language.append_copy(entry);
}

std::string MergedDocument() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("language");
    for (const Language& language : languages) root.append_child(language.code);

    const std::filesystem::directory_iterator listing(AssetPath("translations"));
    for (const Path& file : std::set<Path>(begin(listing), end(listing)))
        if (file.extension() == ".xml") MergeFile(file, root);

    std::ostringstream xml;
    document.print(xml, "", pugi::format_raw);
    return xml.str();
}

}  // namespace

void ShipTranslations() {
    Asset<TranslateSO>::Ship([](TranslateSO& translations) {
        translations.xmlFile = MergedDocument();
        for (const Language& language : languages) translations.flagImgs.push_back(FlagSprite(language.flag));
    });
}
