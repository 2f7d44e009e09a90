/*
 * Builds the settings document that is served at /check. It starts from built-in defaults, adds
 * the service addresses, lays the configured overrides on top and then fills in the title of the
 * featured season. The order matters, because a later layer replaces what an earlier one has set.
 * The document is put together anew for each call, so changed overrides or seasons show in the
 * next reply.
 */
#include "services/web/WebSite.h"

namespace Services {
namespace {

// This must stay valid JSON, since each call to /check parses it.
constexpr const char* defaults = R"({
    "status": "ok",
    "and_mandatory_login": false, "ios_mandatory_login": false, "login_timeout": 10,
    "analytics_http": true,
    "internet_check": true, "internet_check_interval": 10,
    "xp_win": 12, "xp_runtime": 4,
    "vote_show_win": [10, 30, 60, 100],
    "mapversion_filter": true,
    "chunkModeActive": true, "chunkSize": 4, "mapBatchSize": 256,
    "skipLevelAdType": "none", "skipLevelSeconds": 62, "skipLevelDeaths": 4,
    "featuredSeason": "S1",
    "ads": {"andappid": "", "iosappid": "", "andinters": "", "iosinters": "", "andreward": "", "iosreward": "",
            "korvuadsidand": "", "korvuadsidios": ""},
    "ads_max_prob": 0, "waitfirst": 300, "wait": 300,
    "ghost_limit": 49,
    "ghosts": {"ingame_enabled": true, "upload_enabled": true, "min_count": 3, "max_count": 7,
               "upload_min_time": 5, "upload_max_time": 299, "upload_min_distance": 999, "use_temp_nicks": false}
})";

// The numbered braces are sent unfilled. With new, 0 and 20 put in, the list address becomes
// /maps/new/0?limit=20, which fits the list routes.
constexpr std::pair<const char*, const char*> addresses[]{
    {"internet_check_url", "/check.json"},
    {"urlUser_GetKey", "/new_ukey"},
    {"urlUser_DeleteAcc", "/delete_acc"},
    {"urlMapListApi", "/maps/{0}/{1}?limit={2}"},
    {"urlMapListRecentsApi", "/maps/recents"},
    {"urlMapMatchApi", "/match/"},
    {"urlMapUploadApi", "/map/"},
    {"urlGetSeasons", "/seasons"},
    {"inviteUrl", "/invite/"},
    {"inviteCheckUrl", "/invite/check"},
    {"getInviteCodeUrl", "/code/{0}/{1}"},
    {"getInviteRoomUrl", "/room/{0}"},
    {"urlGhostUpload", "/ghosts/"},
    {"urlGhostApi", "/ghosts/"},
    {"urlAdminApi", "/admin/"},
    {"stats_url", "/newstat"},
    {"urlMapsBase", "/files/"},
    {"urlImagesBase", "/files/"},
    {"urlGhostsBase", "/files/"},
};

/// Records are overridden field by field, so that {"ghosts": {"min_count": 1}} leaves the other ghost settings alone.
Json Overridden(Json document, const Json& overrides) {
    // Where either side is not an object, the override replaces the whole value. An array such as
    // "vote_show_win" is therefore exchanged, never merged.
    if (!document.IsObject() || !overrides.IsObject()) return overrides;
    for (const auto& [key, value] : overrides.AsObject()) {
        const Json* old = document.Find(key);
        // The recursion works on its own copy of the old value, so the merged result is complete
        // before Set changes the document. Keys that the defaults lack are added.
        document.Set(key, old ? Overridden(*old, value) : value);
    }
    return document;
}

// Falls back to the season's name when no season matches or its title is empty, and to empty text
// when the overrides made the value something other than a string.
std::string TitleOf(const Json& seasonName, Store& store) {
    for (const StoredSeason& season : store.Seasons())
        if (seasonName == season.name && !season.title.empty()) return season.title;
    return seasonName.IsString() ? seasonName.AsString() : "";
}

Response Configuration(const Call& call) {
    Json document = Json::Parse(defaults);
    for (const auto& [key, path] : addresses) document.Set(key, call.BaseUrl() + path);
    if (call.settings.configuration) document = Overridden(document, call.settings.configuration());
    // This comes after the overrides, so it follows an overridden "featuredSeason" and leaves a
    // title given there alone.
    if (!document.Find("featuredSeasonName"))
        document.Set("featuredSeasonName", TitleOf(document.At("featuredSeason"), call.store));
    return {document.Text()};
}

}  // namespace

void AddConfigurationRoutes(WebSite& site) {
    site.Get("/check", Configuration);
    site.Get("/check.json", [](const Call&) { return JsonReply({{"status", "ok"}}); });
}

}  // namespace Services
