/*
 * Merges the translation files into one XML text on a background thread, then hands it to
 * TranslateSO with the flag sprites. Problems travel with the text and are logged when the asset
 * is filled, which waits for the merge if it is still running.
 */
#include "scenes/startup/Languages.h"

#include <future>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextLayout.h"
#include "game/startup/TranslateSO.h"

namespace {

/// One document of every file, and what could not be read of them.
struct Merged {
    std::string xml;
    std::vector<std::string> problems;
};

// Follows the languages already under `root`, so a file's nodes for other codes are left out. A
// file that fails to parse adds one problem and no entries.
void MergeFile(const Path& file, pugi::xml_node root, std::vector<std::string>& problems) {
    pugi::xml_document part;
    if (const auto result = part.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result)
        return problems.push_back(file.string() + ": " + result.description());
    // The parse flags also keep the blank text between entries, which the element test drops.
    for (pugi::xml_node language : root)
        for (const pugi::xml_node entry : part.document_element().child(language.name()))
            if (entry.type() == pugi::node_element) language.append_copy(entry);
}

Merged MergedDocument(const Path& folder) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("language");
    for (const Language& language : languages) root.append_child(language.code);

    Merged merged;
    const std::filesystem::directory_iterator listing(folder);
    // Directory order is unspecified; the set sorts the paths, so entries merge in the same order
    // each time.
    for (const Path& file : std::set<Path>(begin(listing), end(listing)))
        if (file.extension() == ".xml") MergeFile(file, root, merged.problems);

    std::ostringstream xml;
    document.print(xml, "", pugi::format_raw);
    merged.xml = xml.str();
    return merged;
}

}  // namespace

void ShipTranslations() {
    // Merged on a thread of its own from now, for the first screen, which needs them.
    const std::shared_future merging = std::async(std::launch::async, MergedDocument, AssetPath("translations"));
    // A shared_future can be copied along with the lambda. An exception from the merge, such as
    // for a missing folder, is thrown again by get().
    Asset<TranslateSO>::Ship([merging](TranslateSO& translations) {
        const Merged& merged = merging.get();
        for (const std::string& problem : merged.problems) Log::Error("{}", problem);
        translations.xmlFile = merged.xml;
        for (const Language& language : languages) translations.flagImgs.push_back(FlagSprite(language.flag));
    });
}
