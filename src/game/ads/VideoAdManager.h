#pragma once

#include "engine/core/Component.h"
#include "game/ads/VideoAdsJson.h"
#include "game/analytics/AnalyticsManagerSO.h"

class VideoAdPlayer;

/// Picks one of our own video ads by weight, and opens its store page when it is tapped.
class VideoAdManager : public Component {
public:
    std::string jsonUrl;
    std::string GameIdAndroid, GameIdHuawei, GameIdIos;
    std::string GameIdEditor;  ///< On a desktop.
    Ref<VideoAdPlayer> videoAdPlayer;
    Asset<AnalyticsManagerSO> analyticsManager;

    /// Fetches and reads the list of ads. When it cannot, the list stays as it was.
    Routine GetJsonConfig();
    void PlayRandomAd(VideoAdsJson config, const std::string& gameId);
    void On_VideoAdClicked();

    void Start() override;

private:
    Routine Begin();
    Routine OpenStore();

    bool isDownloaded = false;
    VideoAdsJson jsonConfig;
    std::string thisGameId, selectedAdGameId, storeUrl;
};
