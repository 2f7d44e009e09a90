#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

/// A sound that is being played. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;
    virtual bool IsPlaying() const = 0;
};

/// The device's sound output.
class Speaker {
public:
    struct Manner {
        float volume = 1, pitch = 1;
        bool loop = false;
    };

    virtual ~Speaker() = default;

    /// Null when nothing can be played now: there is no device, it is still being opened, or every voice is busy.
    virtual std::unique_ptr<Voice> Play(const Clip& clip, Manner manner) = 0;
};
