/*
 * Builds the field list of a statistics event through chained calls, each of which appends to
 * entries and returns the same object. Numbers and flags are turned into text first and end in the
 * string overload, so the fields stand in the order of the calls. The grouped methods read the
 * state assets at the moment they are called, not when the event is posted. Nothing looks for
 * duplicates: a group that is called twice appends its fields twice.
 */
#include "game/analytics/StatFields.h"

#include "engine/data/Strings.h"
#include "game/analytics/AnalyticsSO.h"
#include "game/player/PlayerRanksSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"
#include "game/startup/PrefsSO.h"
#include "game/startup/TranslateSO.h"

namespace {

constexpr Asset<AnalyticsSO> so;
constexpr Asset<PrefsSO> Prefs;
constexpr Asset<Kestro::SO::PlayerRanksSO> PlayerRanksSo;
constexpr Asset<TranslateSO> translateSo;
constexpr Asset<GameStateSO> gameStateSO;
constexpr Asset<LastMapSO> lastMapSo;

}  // namespace

StatFields& StatFields::Add(const char* name, std::string text) {
    entries.emplace_back(name, std::move(text));
    return *this;
}

// Keeps seven significant digits without trailing zeros: 2.5 gives "2.5", and 12345678 gives
// "1.234568E+07".
StatFields& StatFields::Add(const char* name, float number) { return Add(name, fmt::format("{:.7G}", number)); }

StatFields& StatFields::Add(const char* name, bool flag) { return Add(name, Strings::FromBool(flag)); }

StatFields& StatFields::Identifiers() {
    return Add("guidInstall", so->GuidInstall())
        .Add("guidInstallSub", so->GuidInstallSub())
        .Add("guidSession", so->GuidSession());
}

// Without a deviceId the field is skipped, not posted empty, so nick then follows guidSession
// directly.
StatFields& StatFields::Head(const std::optional<std::string>& deviceId) {
    return Identifiers()
        .Add("deviceid", deviceId)
        .Add("nick", Prefs->ServerNick())
        .Add("level", PlayerRanksSo->Level());
}

StatFields& StatFields::Minutes() {
    return Add("minute_session", so->minute_session).Add("minute_total", so->MinuteTotal.Get());
}

StatFields& StatFields::Languages(const std::optional<std::string>& device) {
    return Add("lang_active", translateSo->ActiveLang()).Add("lang_device", device);
}

// A mapname of "arena" with the code "42" gives the map_roomid "arena-42".
StatFields& StatFields::Room(const std::string& mapname, const std::string& code) {
    return Add("mapname", mapname).Add("map_roomid", mapname + "-" + code);
}

// The argument replaces the mode alone; the season fields still come from gameStateSO.
// SeasonMapIdx is posted even when an empty SeasonName is left out.
StatFields& StatFields::Mode(std::optional<GameMode> instead) {
    return Add("GameMode", NameOf(instead.value_or(gameStateSO->GameMode)))
        .AddUnlessEmpty("SeasonName", gameStateSO->SeasonName)
        .Add("SeasonMapIdx", gameStateSO->SeasonMapIdx);
}

StatFields& StatFields::LastMap() {
    return Add("LastMapName", lastMapSo->LastMapName)
        .Add("LastMapId", lastMapSo->LastMapId)
        .Add("LastMapNick", lastMapSo->LastMapNick)
        .Add("LastMapVersion", lastMapSo->LastMapVersion)
        .Add("LastMapFeatured", lastMapSo->LastMapFeatured);
}
