/*
 * Decides whether a map may be uploaded and builds the request that does it. Objection checks the
 * map's content first and the names after it, and returns the first problem found. Request does
 * not repeat those checks, so a caller that wants them must ask Objection beforehand.
 */
#include "game/editor/MapUpload.h"

#include <algorithm>

#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/platform/Platform.h"
#include "game/catalogue/AdminSO.h"
#include "game/maps/MapData.h"
#include "game/maps/MapItemsConfigSO.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/PrefsSO.h"

namespace Kestro::Mainmenu {

using namespace BuildSystem;

namespace {

constexpr std::size_t shortestName = 3, longestMapName = 20;

bool HasFinish(const std::string& mapText) {
    try {
        return std::ranges::count(MapData::Parse(mapText).data, TypesConfig::MapItemsConfigSO::finishIndex,
                                  &TypesJson::BlockData::i);
    } catch (const JsonError&) {
        // Text that does not parse counts as a map without a finish, so the player gets that
        // message instead of an exception.
        return false;
    }
}

}  // namespace

std::string MapUpload::UrlOf(const std::string& mapName) {
    // Escaping keeps a name with a slash or a space within one segment of the path.
    return ApiConfigSO::i->urlMapUploadApi + Url::EscapeSegment(mapName);
}

std::optional<std::string> MapUpload::Objection() const {
    const bool tested = mapData.find(TypesJson::TestStatus::complete) != mapData.npos;
    const std::size_t name = Strings::Length(mapName), nick = Strings::Length(nickName);
    if (!HasFinish(mapData)) return "Please add a Finish to your map";
    // Administrators may skip the test run, but not the finish.
    if (!tested && !AdminSO::i->isAdminMode) return "Please finish your map in map editor once before uploading";
    // Empty names come before the length limits, so that they get their own message. For a map
    // name, 0 asks for one, 2 is too short, 3 to 20 pass and 21 is too long.
    if (name == 0) return "Please enter map name";
    if (nick == 0) return "Please enter your nick name";
    if (name > longestMapName) return "Map name is very long";
    if (nick > PrefsSO::longestNick) return "Nick name is very long";
    if (name < shortestName) return "Map name is very short";
    if (nick < shortestName) return "Nick name is very short";
    return {};
}

Http::Request MapUpload::Request() const {
    Http::Form form;
    form.Add("nick", nickName);
    if (AdminSO::i->isAdminMode) form.Add("auth", AdminSO::i->AdminAuthToken());
    form.Add("version", ApiConfigSO::i->MapFormatVersion);
    // Tests whether a count was given, not its value: a map with 0 props still sends both fields.
    if (propCount) form.Add("appver", Platform::Get().device.appVersion).Add("propCount", std::to_string(*propCount));
    form.AddFile("img", imgData).AddFile("map", mapData);
    return Http::PostMultipart(UrlOf(mapName), std::move(form));
}

}  // namespace Kestro::Mainmenu
