/*
 * Carries a catalogue map through a list card and back. The values are written into the card's
 * child texts, read from there on a click, and turned into a catalogue entry again for the launch.
 * Writing and reading must therefore agree on the names of the children and on how numbers and
 * flags are spelled. The pictures of the cards are loaded here too, reduced in size while they are
 * decoded.
 */
#include "game/catalogue/MapElement.h"

#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "engine/ui/Text.h"

namespace {

const std::string byline = "by ";

Text& TextOf(Object& element, std::string_view name) { return element.Child("pnlMap").Child(name).Require<Text>(); }

/// A small file can unpack to 64 MB, and a list keeps dozens of pictures.
Picture Thinned(Picture picture) {
    constexpr int longestSide = 1024;
    // Rounds up, so the longest side ends at 1024 or less: 3000 x 2000 gives 4023 / 1024 = 3, and
    // 1024 gives 2047 / 1024 = 1, which needs no thinning.
    const int step = (std::max(picture.size.x, picture.size.y) + longestSide - 1) / longestSide;
    if (step == 1) return picture;

    // Rounded up as well, to match the number of pixels the loops visit: 3000 x 2000 at step 3
    // gives 1000 x 667.
    Picture thinned((picture.size + step - 1) / step);
    auto next = thinned.rgba.begin();
    for (int y = 0; y < picture.size.y; y += step)
        for (int x = 0; x < picture.size.x; x += step)
            next = std::copy_n(&picture.rgba[4 * (y * picture.size.x + x)], 4, next);
    return thinned;
}

}  // namespace

MapElement MapElement::Of(const MapListMapData& map, std::string_view onlineSuffix) {
    return {.nick = byline + map.nick,
            .mapname = map.name,
            .online = fmt::format("{}{}", map.online, onlineSuffix),
            .mapid = map.id,
            .version = map.version,
            .featured = map.featured,
            .seasonName = map.seasonname,
            .seasonMapIdx = map.seasonidx,
            .seasonActive = map.seasonactive};
}

MapElement MapElement::ReadFrom(Object& element) {
    const auto read = [&](std::string_view name) { return TextOf(element, name).text; };
    // `value()` throws on a text that is no number, so the number texts must be as WriteTo leaves
    // them.
    return {.nick = read("TextNick"),
            .mapname = read("TextMapName"),
            .mapid = read("TextId"),
            .version = read("TextVersion"),
            .featured = ParseInt(read("TextFeatured")).value(),
            .seasonName = read("TextSeasonName"),
            .seasonMapIdx = ParseInt(read("TextSeasonMapIdx")).value(),
            .seasonActive = read("TextSeasonActive") == "True"};
}

void MapElement::WriteTo(Object& element) const {
    const auto write = [&](std::string_view name, std::string text) { TextOf(element, name).text = std::move(text); };
    write("TextNick", nick);
    write("TextMapName", mapname);
    write("TextMapName2", localmapname);
    write("TextOnline", online);
    write("TextId", mapid);
    write("TextVersion", version);
    write("TextFeatured", std::to_string(featured));
    write("TextSeasonName", seasonName);
    write("TextSeasonMapIdx", std::to_string(seasonMapIdx));
    write("TextSeasonActive", Strings::FromBool(seasonActive));
    // Just one of the two names is visible. The hidden `mapname` still matters: for a local map it
    // holds the file name that a click reads.
    TextOf(element, "TextMapName").SetActive(localmapname.empty());
    TextOf(element, "TextMapName2").SetActive(!localmapname.empty());
}

MapListMapData MapElement::Entry() const {
    return {.name = mapname,
            .nick = nick.substr(std::min(byline.size(), nick.size())),
            .id = mapid,
            .version = version,
            .seasonname = seasonName,
            .featured = featured,
            .seasonidx = seasonMapIdx,
            .seasonactive = seasonActive};
}

Sprite LoadMapPicture(const Path& path) {
    // `path` is captured by value because the texture calls this reader again after the function
    // has returned.
    const auto read = [path](const Texture::Scaling& scaling) {
        return Thinned(Picture::Decode(Files::Read(path), scaling));
    };
    try {
        // Read whole at the smallest size, which finds a broken file before it shows. Its pixels are made when it
        // shows, no larger than it shows: a card is a third of a picture's width.
        read([](Vec2) { return 0.f; });
        return Texture::Scalable(path.stem(), 1, read);
    } catch (const std::runtime_error&) {
        // Callers test for the empty sprite; MapPopController::OnEnable puts `noThumbnail` in its
        // place.
        return {};
    }
}
