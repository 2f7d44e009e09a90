/*
 * Decodes the best video track of an MP4 into RGBA pictures with their times in seconds. NextFrame
 * asks the decoder for a frame and calls Feed for as long as it wants more input; at the end of
 * the file Feed flushes it, and the stream ends once its last frames are out. Converted scales
 * each frame down and copies it out, so a picture does not depend on the frame that the next call
 * reuses.
 */
#include "desktop/video/FfmpegStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace {

constexpr int longestSide = 640;  ///< Pixels that a picture is scaled down to: more than its panel shows.

int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> message{};
    av_strerror(result, message.data(), message.size());
    throw std::runtime_error(message.data());
}

template <class T, void (*release)(T**)>
struct Releaser {
    // FFmpeg's free functions take the pointer's address so that they can null it; here they null
    // only the local copy.
    void operator()(T* owned) const { release(&owned); }
};

template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

class FfmpegStream : public VideoStream {
public:
    explicit FfmpegStream(const std::string& file) {
        av_log_set_level(AV_LOG_QUIET);
        // Only as an MP4: among FFmpeg's other formats are playlists, which name further files to open.
        AVFormatContext* opened = nullptr;
        // On failure this call frees what it made, so the container takes ownership only
        // afterwards.
        Check(avformat_open_input(&opened, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr));
        container.reset(opened);

        const AVCodec* codec = nullptr;
        track = opened->streams[Check(av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
        decoder.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(decoder.get(), track->codecpar));
        decoder->max_pixels = Picture::longestSide * Picture::longestSide;
        Check(avcodec_open2(decoder.get(), codec, nullptr));
    }

    std::optional<VideoFrame> NextFrame() override {
        int result = 0;
        while ((result = avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return {};
        Check(result);
        // Timestamps count in the track's time base: 45000 at 1/90000 is 0.5 seconds.
        return VideoFrame{Converted(), static_cast<double>(frame->best_effort_timestamp) * av_q2d(track->time_base)};
    }

private:
    void Feed() {
        av_packet_unref(packet.get());
        const int result = av_read_frame(container.get(), packet.get());
        // A null packet starts the flush, after which the decoder gives its delayed frames and
        // then AVERROR_EOF. Packets of other tracks are dropped, and NextFrame's loop feeds again.
        if (result == AVERROR_EOF)
            Check(avcodec_send_packet(decoder.get(), nullptr));
        else if (Check(result); packet->stream_index == track->index)
            Check(avcodec_send_packet(decoder.get(), packet.get()));
    }

    Picture Converted() {
        const Vec2 source(frame->width, frame->height);
        // The factor never exceeds 1, so small pictures keep their size: 1920 by 1080 becomes 640
        // by 360. A very thin one keeps at least a pixel each way.
        const Size size = glm::max(Size(source * std::min(longestSide / std::max(source.x, source.y), 1.f)), 1);
        // The call either returns the old scaler, if sizes and format still match, or frees it and
        // makes another, so ownership must be released to it first.
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), size.x, size.y, AV_PIX_FMT_RGBA,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes whole vectors, so it gets a frame with FFmpeg's padding to write into.
        const Owned<AVFrame, av_frame_free> scaled(av_frame_alloc());
        if (!scaler || !scaled) throw std::runtime_error("its pictures cannot be converted");
        scaled->width = size.x;
        scaled->height = size.y;
        scaled->format = AV_PIX_FMT_RGBA;
        Check(av_frame_get_buffer(scaled.get(), 0));
        Check(sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, scaled->data, scaled->linesize));

        Picture picture;
        picture.size = size;
        // Rows lie linesize bytes apart, which can be more than 4 * size.x, so they are copied
        // singly to drop the padding.
        for (int y = 0; y < size.y; ++y) {
            const std::uint8_t* row = scaled->data[0] + y * scaled->linesize[0];
            picture.rgba.insert(picture.rgba.end(), row, row + 4 * size.x);
        }
        return picture;
    }

    Owned<AVFormatContext, avformat_close_input> container;
    const AVStream* track = nullptr;
    Owned<AVCodecContext, avcodec_free_context> decoder;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler{nullptr, sws_freeContext};
};

}  // namespace

VideoStream* OpenFfmpegStream(const char* file) { return new FfmpegStream(file); }
