/*
 * Fetches one JSON document, parses it into resWebApi and copies its values into the assets and
 * static settings that the rest of the game reads. ApplyConfig drives the sequence:
 * CheckInternetAsync gets the text, Read parses it, and Apply distributes it, with ApplyAddresses
 * handling the web addresses. A failed request or an unreadable document ends the sequence before
 * Apply, so the targets keep what they had. The outcome is reported to ConnectionCheck before the
 * caller's callback runs.
 */
#include "game/startup/LoginConfigSO.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdManager.h"
#include "game/ads/SkipLevelAdsSO.h"
#include "game/ads/VoteSystemSO.h"
#include "game/analytics/AnalyticsSO.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/SeasonsSO.h"
#include "game/ghosts/GhostRecorderSO.h"
#include "game/maps/MapLoadSaveSO.h"
#include "game/player/PlayerRanksSO.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/ConnectionCheck.h"
#include "game/startup/InternetCheckSO.h"
#include "game/startup/LoginUISO.h"
#include "game/startup/WebRequest.h"

namespace {

// The match is exact and case-sensitive: "rewarded" gives Rewarded, while "Rewarded" gives
// nothing. "none" is a known word and gives None, which is different from no result.
std::optional<SkipLeveAdType> AdTypeOf(const std::string& word) {
    using enum SkipLeveAdType;
    static const std::map<std::string, SkipLeveAdType> types{
        {"none", None}, {"inters", Inters}, {"rewarded", Rewarded}, {"rewardedinters", RewardedInters}};
    const auto found = types.find(word);
    return found == types.end() ? std::nullopt : std::optional(found->second);
}

// Leaves the target untouched when there is no value, so it keeps its shipped value or the one an
// earlier document gave it.
template <class T>
void WhenPresent(T& target, const std::optional<T>& value) {
    if (value) target = *value;
}

}  // namespace

// Both outcomes reach the one callback, and its flag tells whether the string is a reply or an
// error message.
Routine LoginConfigSO::CheckInternetAsync(std::function<void(const std::string&, bool)> cb) {
    // The document goes to the log from ApplyConfig, once it has been read.
    return WebCall<std::string>(
        Http::Get(apiConfigSO->urlOnlineCheck),
        {.line = "routineCheckInternet complete!", .text = ReplyLog::Text::Hidden},
        [cb](const std::string& text, const std::string&) { cb(text, false); },
        [cb](const std::string& error) { cb(error, true); });
}

Routine LoginConfigSO::ApplyConfig(std::function<void(bool)> cb) {
    // The lambda holds this asset's pointer until the request ends, so the asset must outlive the
    // routine.
    return CheckInternetAsync([this, cb = std::move(cb)](const std::string& text, bool err) {
        // The error test comes first, so an error message is never parsed as a document. In the
        // report, text is the error itself when err is true.
        if (err || !Read(text)) {
            ConnectionCheck::Report(ConnectionStep::Config, ConnectionStatus::Fail, err ? text : "Unreadable reply");
            return cb(false);
        }
        // The values are in place before cb(true), so the caller may use them at once; LoginScene
        // starts the ads from there.
        Apply();
        ConnectionCheck::Report(ConnectionStep::Config, ConnectionStatus::Success);
        cb(true);
    });
}

bool LoginConfigSO::Read(const std::string& text) {
    try {
        // A parse error throws before the assignment, so resWebApi still holds the previous
        // document afterwards. On success the whole struct is replaced, and nothing of the
        // previous document remains in it.
        resWebApi = FromJson<ResultCheckWebApi>(text);
    } catch (const JsonError& error) {
        Log::Error("The configuration cannot be read: {}", error.what());
        return false;
    }
    Log::Info("resWebApi: {}", text);
    return true;
}

// Reads resWebApi, so it may run only after Read has returned true.
void LoginConfigSO::Apply() {
    const ResultCheckWebApi& config = resWebApi;

    internetCheckSO->internet_check = config.internet_check;
    internetCheckSO->internet_check_interval = config.internet_check_interval;
    internetCheckSO->internet_check_url = config.internet_check_url;

    // A plain cast of a float outside int's range would be undefined behaviour, and the number
    // comes from a remote document.
    playerRanksSO->runtimeExpMult = Saturate<int>(config.xp_runtime);
    playerRanksSO->winExpMult = config.xp_win;
    voteSystemSo->showLimits = config.vote_show_win;

    ApplyAddresses();

    adManagerSO->sayac = Saturate<int>(config.waitfirst);
    adManagerSO->aralik = Saturate<int>(config.wait);

    mapLoadSaveSO->chunkModeActive = config.chunkModeActive;
    mapLoadSaveSO->chunkSize = config.chunkSize;
    mapLoadSaveSO->mapBatchSize = config.mapBatchSize;

    skipLevelAdsSO->skipLevelDeaths = config.skipLevelDeaths;
    skipLevelAdsSO->skipLevelSeconds = config.skipLevelSeconds;
    // An unknown word leaves the ad type as it was, but a missing key does not: the struct's
    // default "rewarded" is then looked up and applied.
    WhenPresent(skipLevelAdsSO->skipLevelAdType, AdTypeOf(config.skipLevelAdType));

    AdManager::ads_max_prob = config.ads_max_prob;

    loginUISO->and_mandatory_login = config.and_mandatory_login;
    loginUISO->ios_mandatory_login = config.ios_mandatory_login;
    loginUISO->login_timeout = config.login_timeout;

    ghostsSO->cfg = config.ghosts;
    if (config.ghost_limit >= 1) ghostRecorderSO->ghostLimit = config.ghost_limit;

    CanvasMapList::mapVersionFilter = config.mapversion_filter;
    analyticsSo->analytics_http = config.analytics_http;
    seasonsSO->featuredSeason = config.featuredSeason;
    seasonsSO->featuredSeasonName = config.featuredSeasonName;

    AdPackage::Settings& ads = Platform::Get().adPackage->settings;
    // Each assignment replaces the whole group of settings, so a member not named here goes back
    // to its default.
    ads.adMob = {.interstitialId = config.ads.andinters, .rewardedId = config.ads.andreward, .patched = true};
    ads.secondNetwork = {.gameId = config.ads.korvuadsidand, .patched = true};
}

// Treats two kinds of address differently: the optional ones change only when the document has
// them, while the three bases at the end are written every time, with the struct's defaults when
// their keys are missing.
void LoginConfigSO::ApplyAddresses() {
    const ResultCheckWebApi& config = resWebApi;
    ApiConfigSO& api = *apiConfigSO;
    WhenPresent(api.urlUser_GetKey, config.urlUser_GetKey);
    WhenPresent(api.urlUser_DeleteAcc, config.urlUser_DeleteAcc);
    WhenPresent(api.urlMapListApi, config.urlMapListApi);
    WhenPresent(api.urlMapListRecentsApi, config.urlMapListRecentsApi);
    WhenPresent(api.urlMapMatchApi, config.urlMapMatchApi);
    WhenPresent(api.urlMapUploadApi, config.urlMapUploadApi);
    WhenPresent(api.urlGetSeasons, config.urlGetSeasons);
    WhenPresent(api.inviteUrl, config.inviteUrl);
    WhenPresent(api.inviteCheckUrl, config.inviteCheckUrl);
    WhenPresent(api.authApiUrl, config.authApiUrl);
    WhenPresent(api.getInviteCodeUrl, config.getInviteCodeUrl);
    WhenPresent(api.getInviteRoomUrl, config.getInviteRoomUrl);
    WhenPresent(api.urlGhostUpload, config.urlGhostUpload);
    WhenPresent(api.urlGhostApi, config.urlGhostApi);
    WhenPresent(api.urlAdminApi, config.urlAdminApi);
    // The document's key for this one is stats_url, unlike the other optional addresses, whose
    // keys match the asset's field names.
    WhenPresent(api.urlStatsApi, config.stats_url);
    api.urlMapsBase = config.urlMapsBase;
    api.urlImagesBase = config.urlImagesBase;
    api.urlGhostsBase = config.urlGhostsBase;
}
