#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Speaker.h"

/// Plays sounds, equally loud everywhere. It is silent unless it is enabled and its object is active.
class AudioSource : public Component {
public:
    // Changes take effect at the next play.
    Clip clip;
    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< Playback speed; 2 is an octave up.
    bool loop = false;

    /// Plays `clip` from its start, in place of what the last Play began.
    void Play();
    /// Plays a sound once, over whatever else is playing.
    void PlayOneShot(const Clip& shot);
    void Stop();

    /// Whether what Play began is still sounding.
    bool IsPlaying() const { return voice && voice->IsPlaying(); }

    void OnDisable() override { Stop(); }

private:
    std::unique_ptr<Voice> Begin(const Clip& sound, bool repeat) const;

    std::unique_ptr<Voice> voice;
    std::vector<std::unique_ptr<Voice>> oneShots;
};
