#pragma once

#include <memory>
#include <optional>

#include "engine/data/Files.h"
#include "engine/render/Picture.h"

struct VideoFrame {
    Picture picture;
    double time;  ///< Seconds from the start.
};

/// The pictures of one video file, without its sound. For one thread at a time.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    /// Absent at the end. Throws when the file is damaged.
    virtual std::optional<VideoFrame> NextFrame() = 0;
};
