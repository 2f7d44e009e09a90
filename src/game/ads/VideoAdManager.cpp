/*
 * Fetches a JSON list of ads, picks one by weight and hands its video to the VideoAdPlayer. Start
 * runs Begin, which loads the list, settles which publisher id applies on this device and calls
 * PlayRandomAd. That leaves the ad's id and store address in members, and On_VideoAdClicked later
 * uses them to report the tap and open the store page.
 */
#include "game/ads/VideoAdManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/VideoAdPlayer.h"
#include "game/startup/Util.h"
#include "game/startup/WebRequest.h"

namespace {

// Hands back a reference to one of its arguments. With temporaries that holds only until the end
// of the full expression, so callers copy the result at once.
template <class T>
const T& ByStore(const T& android, const T& huawei, const T& ios, const T& desktop) {
    const DeviceFacts& device = Platform::Get().device;
    if (device.IsAndroid()) return Util::IsHuaweiInstall() ? huawei : android;
    return device.IsIos() ? ios : desktop;
}

bool PassesStoreGate(const PublishersData& publisher) {
    using Gate = std::pair<bool, const char*>;
    const auto [open, refusal] = ByStore(Gate(publisher.active_android, " icin active_android false"),
                                         Gate(publisher.active_huawei, " icin active_huawei false"),
                                         Gate(publisher.active_ios, " icin active_ios false"), Gate(true, ""));
    if (!open) Log::Warning("{}{}", publisher.pubid, refusal);
    return open;
}

/// Null when no entry has any weight.
const AdRateData* Draw(std::vector<AdRateData>& rates) {
    // Each entry owns the numbers from the previous limit up to its own. Rates 50, 0 and 50 give
    // limits 50, 50 and 100: a draw of 49 finds the first, 50 the third, and the entry without
    // weight is never found.
    int sum = 0;
    for (AdRateData& entry : rates) {
        // Added as double and clamped, so huge rates cannot overflow the int.
        entry.rateTopLimit = Saturate<int>(static_cast<double>(sum) + entry.rate);
        Log::Info("rate {}: {} to {}", entry.gameid, sum, entry.rateTopLimit);
        sum = entry.rateTopLimit;
    }
    Log::Info("rateSum: {}", sum);
    if (sum <= 0) return nullptr;

    const int drawn = Random::Range(0, sum);
    Log::Info("rateRandomNumber: {}", drawn);
    return &*std::ranges::find_if(rates, [drawn](const AdRateData& entry) { return entry.rateTopLimit > drawn; });
}

}  // namespace

void VideoAdManager::Start() { StartRoutine(Begin()); }

Routine VideoAdManager::Begin() {
    if (!isDownloaded) co_await GetJsonConfig();
    thisGameId = ByStore(GameIdAndroid, GameIdHuawei, GameIdIos, GameIdEditor);
    // After a failed fetch the list is still empty, so this finds no publisher and returns.
    PlayRandomAd(jsonConfig, thisGameId);
}

Routine VideoAdManager::GetJsonConfig() {
    Log::Info("ParseJsonFile");
    // Without the list the menu only shows no ad, so a list that could not be had is no error.
    return WebCall<VideoAdsJson>(
        Http::Get(jsonUrl), {.text = ReplyLog::Text::Hidden, .failure = Log::Level::Info},
        [this](VideoAdsJson config, const std::string&) {
            jsonConfig = std::move(config);
            isDownloaded = true;
        },
        [](const std::string&) {});
}

// Works on its own copy of the config: Draw writes limits into the entries, and `chosen` points
// into them until the return.
void VideoAdManager::PlayRandomAd(VideoAdsJson config, const std::string& gameId) {
    Log::Info("PlayRandomAd");
    Log::Info("thisGameId: {}", gameId);
    const auto publisher = std::ranges::find(config.publishers, gameId, &PublishersData::pubid);
    if (publisher == config.publishers.end() || !PassesStoreGate(*publisher)) return;

    const AdRateData* chosen = Draw(publisher->rates);
    if (!chosen) return;
    const auto ad = std::ranges::find(config.ads, chosen->gameid, &VideoAdData::id);
    // A weight whose gameid is not among the ads shows nothing; there is no second draw.
    if (ad == config.ads.end()) return;

    selectedAdGameId = ad->id;
    Log::Info("selectedAd: {}", ad->title);
    Log::Info("selectedAdGameId: {}", selectedAdGameId);
    videoAdPlayer->videoAdGameText->text = ad->title;
    storeUrl = ByStore(ad->android_url, ad->huawei_url, ad->ios_url, ad->android_url);
    videoAdPlayer->PlayVideo(ad->video_url);
}

void VideoAdManager::On_VideoAdClicked() {
    Log::Info("On_VideoAdClicked");
    StartRoutine(analyticsManager->SendNewVideoAdClick(thisGameId, selectedAdGameId));
    StartRoutine(OpenStore());
}

Routine VideoAdManager::OpenStore() {
    Log::Info("openStoreUrl");
    // Waits only for the end of the frame, not for the click's post to finish.
    co_await EndOfFrame();
    Log::Info("openStoreUrl send analytics ok opening url");
    OpenUrl(storeUrl);
}
