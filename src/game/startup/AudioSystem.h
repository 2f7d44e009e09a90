#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/startup/PrefsSO.h"

struct Sound {
    std::string soundName;
    Clip soundClip;
    float soundVolume = 1;
    float soundPitch = 1;
    bool soundLoop = false;
    Ref<AudioSource> soundSource;
};

/// Plays a scene's sound effects by name. A name that it does not know is ignored.
class AudioSystem : public Component {
public:
    Asset<PrefsSO> Prefs;
    std::vector<Sound> listSounds;

    /// From the start, unless the player has switched effects off.
    void Play(const std::string& name);
    void Stop(const std::string& name);

    void OnCreate() override;

private:
    AudioSource* SourceOf(const std::string& name) const;
};
