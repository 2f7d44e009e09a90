/*
 * Keeps ad videos as files in the persistent folder and plays them through the VideoPlayer beside
 * it. PlayVideo plays a file that is already there or downloads it first; OnEnable starts a ready
 * video again, or takes up the request that hiding held back. The panel stays hidden until the
 * first frame arrives.
 */
#include "game/ads/VideoAdPlayer.h"

#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/render/VideoPlayer.h"
#include "game/startup/Util.h"

void VideoAdPlayer::OnCreate() {
    videoPlayer = Owner().Require<VideoPlayer>();
    videoAdBox->SetActive(false);
    videoPlayer->onFirstFrame.Add(Bind(*videoAdBox, &Object::SetActive, true));
    videoPlayer->onFailed.Add(Bind(*this, &VideoAdPlayer::OnFailed));
}

void VideoAdPlayer::OnFailed() {
    videoAdBox->SetActive(false);
    // With isReady off, the next OnEnable goes back to postponedUrl and fetches the video anew.
    isReady = false;
    Util::DropFromCache(videoPlayer->file);  // Or the damaged download would stand in for the video for good.
}

void VideoAdPlayer::OnEnable() {
    if (isReady)
        videoPlayer->Play();
    else if (!postponedUrl.empty())
        PlayVideo(std::exchange(postponedUrl, {}));
}

void VideoAdPlayer::PlayVideo(const std::string& videoUrl) {
    Log::Info("PlayVideo");
    const std::optional<std::string> name = Util::FileNameOf(videoUrl);
    if (!name) return Log::Error("The video's address names no usable file: {}", videoUrl);
    const Path path = Platform::Get().folders.persistent / *name;
    Log::Info("downloadPath: {}", path.string());

    // Noted before the check and the download, so OnEnable can start over after either is cut
    // short.
    postponedUrl = videoUrl;
    if (!IsActiveAndEnabled()) return;
    if (Files::Exists(path))
        Play(path);
    else
        StartRoutine(DownloadVideo(videoUrl, path));
}

// Takes copies, since the caller's strings may be gone while this waits.
Routine VideoAdPlayer::DownloadVideo(std::string videoUrl, Path downloadPath) {
    Log::Info("DownloadVideo");
    Log::Info("videoUrl: {}", videoUrl);
    Log::Info("downloadPath: {}", downloadPath.string());
    const Http::Response response = co_await Http::Send(Http::Get(videoUrl));
    if (!response.Ok()) {
        Log::Info("{}", response.error);
        // A failed download is dropped, so showing the panel again does not retry it.
        postponedUrl.clear();
        co_return;
    }
    co_await Worker(Files::Write, downloadPath, response.body);
    Play(downloadPath);
}

void VideoAdPlayer::Play(const Path& file) {
    videoPlayer->file = file;
    videoPlayer->Play();
    isReady = true;
}
