/*
 * Opens and decodes a video on workers, one frame at a time, and puts each frame into one lasting
 * texture when it is due. Every round opens the file anew; an exception in any round ends the
 * loop.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Video.h"

namespace {

constexpr double longestHold = 1;  ///< Seconds; what a damaged time stamp can stall the picture for.

std::optional<VideoFrame> Decode(const std::shared_ptr<VideoStream>& stream) { return stream->NextFrame(); }

}  // namespace

VideoPlayer::VideoPlayer() : target(Texture::From(Picture(Size(1)))) { target->mipmaps = false; }

void VideoPlayer::Play() {
    StopRoutines();
    StartRoutine(Loop());
}

Routine VideoPlayer::Loop() {
    try {
        for (;;) co_await PlayOnce();
    } catch (const std::exception& error) {
        Log::Error("The video {} cannot be played: {}", file.filename().string(), error.what());
    }
    onFailed.Raise();
}

Routine VideoPlayer::PlayOnce() {
    const std::shared_ptr<VideoStream> stream = co_await Worker(Platform::Get().openVideo, file);
    std::optional<VideoFrame> frame = co_await Worker(Decode, stream);
    if (!frame) throw std::runtime_error("it holds no pictures");
    // The time at which a stamp of 0 would have been due. If the first frame is stamped 0.5 and
    // shown at 10, this is 9.5, and a frame stamped 0.54 is due at 10.04.
    const double began = Time::Now() - frame->time;
    target->Replace(std::move(frame->picture));
    onFirstFrame.Raise();

    for (;;) {
        frame = co_await Worker(Decode, stream);
        if (!frame) break;
        // Negative for a late frame, which is then shown at once, not dropped.
        const double early = std::min(began + frame->time - Time::Now(), longestHold);
        if (early > 0) co_await Seconds(early);
        target->Replace(std::move(frame->picture));
    }
}
