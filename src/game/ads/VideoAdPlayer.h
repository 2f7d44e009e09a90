#pragma once

#include "engine/data/Files.h"
#include "engine/ui/Text.h"

class VideoPlayer;

/// Plays an ad's video in its panel, downloading the file the first time. It sits beside a VideoPlayer.
class VideoAdPlayer : public Component {
public:
    Ref<Text> videoAdGameText;
    Ref<Object> videoAdBox;  ///< Shown with the first picture, so a damaged video leaves no empty panel.

    void PlayVideo(const std::string& videoUrl);

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine DownloadVideo(std::string videoUrl, Path downloadPath);
    void Play(const Path& file);
    void OnFailed();

    Ref<VideoPlayer> videoPlayer;
    bool isReady = false;
    std::string postponedUrl;  ///< Asked for while the screen was hidden, or cut off by its hiding.
};
