#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Files.h"
#include "engine/render/Texture.h"

/// Plays a local video into a texture, silently and in a loop, until its object is deactivated.
class VideoPlayer : public Component {
public:
    VideoPlayer();

    /// From the start. A file that cannot be played is logged and raises `onFailed`.
    void Play();

    Path file;
    const Sprite target;
    Event<> onFirstFrame;
    Event<> onFailed;

private:
    Routine Loop();
    Routine PlayOnce();
};
