/*
 * Describes the remote document as plain structs whose initialisers are the defaults for missing
 * keys. Each struct lists its keys in Fields, pairing the JSON name with the member, and FromJson
 * fills the struct that LoginConfigSO then distributes. The optional members tell a missing key
 * from a given value, which the plain members cannot do. A new setting therefore needs a member, a
 * line in Fields and a line in LoginConfigSO that applies it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ghosts/GhostsSO.h"

/// The ad package's ids on Android.
struct AdsData {
    std::string andinters, andreward;
    std::string korvuadsidand;  ///< The game's id with the second network.

    // Calls the visitor with each key and a reference to its member, so the visitor can write the
    // member in place. It is taken by reference, so one visitor sees all the calls and can carry
    // state between them.
    constexpr void Fields(auto& field) {
        field("andinters", andinters);
        field("andreward", andreward);
        field("korvuadsidand", korvuadsidand);
    }
};

/// The remote configuration, as far as the game uses it. A key that the document lacks applies the default given here,
/// not the asset's own; only the optional addresses are left as they were.
struct ResultCheckWebApi {
    bool ios_mandatory_login = false;
    bool and_mandatory_login = false;
    bool analytics_http = false;
    int login_timeout = 0;
    int ghost_limit = 0;  ///< Below 1 changes nothing.
    bool internet_check = false;
    int internet_check_interval = 0;
    std::string internet_check_url;
    float xp_win = 0;
    // Converted to int when applied, so a fraction such as the half in 1.5 is lost. xp_win is
    // handed on as it is.
    float xp_runtime = 0;
    // The list is replaced as a whole, so a document without this key leaves it empty.
    std::vector<int> vote_show_win;
    // Goes to the urlStatsApi address of ApiConfigSO.
    std::optional<std::string> stats_url;
    bool mapversion_filter = false;
    // The three bases are not optional: without their keys these defaults overwrite whatever
    // ApiConfigSO holds.
    std::string urlMapsBase = "https://maps2.stridefall.example/";
    std::string urlImagesBase = "https://images2.stridefall.example/";
    std::string urlGhostsBase = "https://ghosts2.stridefall.example/";
    bool chunkModeActive = false;
    int chunkSize = 4;
    int mapBatchSize = 256;
    // Must be one of the words that AdTypeOf in LoginConfigSO knows, or the ad type is not
    // changed.
    std::string skipLevelAdType = "rewarded";
    int skipLevelSeconds = 62;
    int skipLevelDeaths = 4;
    std::string featuredSeason;
    std::string featuredSeasonName;
    AdsData ads;
    int ads_max_prob = 0;  ///< Percent.
    GhostsCfg ghosts;
    // This and wait are converted to int when applied, so parts of a second are lost.
    float waitfirst = 0;  ///< Seconds of play before the first ad.
    float wait = 0;       ///< Seconds of play between ads.
    // From here on, an empty optional means that the document had no such key. ApiConfigSO then
    // keeps its address, which may come from an earlier document of the same run.
    std::optional<std::string> urlMapListApi;
    std::optional<std::string> urlMapListRecentsApi;
    std::optional<std::string> urlMapMatchApi;
    std::optional<std::string> urlMapUploadApi;
    std::optional<std::string> urlGetSeasons;
    std::optional<std::string> inviteUrl;
    std::optional<std::string> inviteCheckUrl;
    std::optional<std::string> authApiUrl;
    std::optional<std::string> getInviteCodeUrl;
    std::optional<std::string> getInviteRoomUrl;
    std::optional<std::string> urlGhostUpload;
    std::optional<std::string> urlGhostApi;
    std::optional<std::string> urlAdminApi;
    std::optional<std::string> urlUser_GetKey;
    std::optional<std::string> urlUser_DeleteAcc;

    // The strings are the document's keys and must match it exactly. A member left out of this
    // list would keep its default whatever the document says, with no error to show for it.
    constexpr void Fields(auto& field) {
        field("ios_mandatory_login", ios_mandatory_login);
        field("and_mandatory_login", and_mandatory_login);
        field("analytics_http", analytics_http);
        field("login_timeout", login_timeout);
        field("ghost_limit", ghost_limit);
        field("internet_check", internet_check);
        field("internet_check_interval", internet_check_interval);
        field("internet_check_url", internet_check_url);
        field("xp_win", xp_win);
        field("xp_runtime", xp_runtime);
        field("vote_show_win", vote_show_win);
        field("stats_url", stats_url);
        field("mapversion_filter", mapversion_filter);
        field("urlMapsBase", urlMapsBase);
        field("urlImagesBase", urlImagesBase);
        field("urlGhostsBase", urlGhostsBase);
        field("chunkModeActive", chunkModeActive);
        field("chunkSize", chunkSize);
        field("mapBatchSize", mapBatchSize);
        field("skipLevelAdType", skipLevelAdType);
        field("skipLevelSeconds", skipLevelSeconds);
        field("skipLevelDeaths", skipLevelDeaths);
        field("featuredSeason", featuredSeason);
        field("featuredSeasonName", featuredSeasonName);
        // A nested object, read through the Fields of AdsData.
        field("ads", ads);
        field("ads_max_prob", ads_max_prob);
        field("ghosts", ghosts);
        field("waitfirst", waitfirst);
        field("wait", wait);
        field("urlMapListApi", urlMapListApi);
        field("urlMapListRecentsApi", urlMapListRecentsApi);
        field("urlMapMatchApi", urlMapMatchApi);
        field("urlMapUploadApi", urlMapUploadApi);
        field("urlGetSeasons", urlGetSeasons);
        field("inviteUrl", inviteUrl);
        field("inviteCheckUrl", inviteCheckUrl);
        field("authApiUrl", authApiUrl);
        field("getInviteCodeUrl", getInviteCodeUrl);
        field("getInviteRoomUrl", getInviteRoomUrl);
        field("urlGhostUpload", urlGhostUpload);
        field("urlGhostApi", urlGhostApi);
        field("urlAdminApi", urlAdminApi);
        field("urlUser_GetKey", urlUser_GetKey);
        field("urlUser_DeleteAcc", urlUser_DeleteAcc);
    }
};
