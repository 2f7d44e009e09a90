#pragma once

#include "engine/audio/AudioSource.h"
#include "game/startup/PrefsSO.h"

/// Keeps the music going for as long as the player wants it.
class MusicPlayer : public Component {
public:
    Asset<PrefsSO> Prefs;
    Ref<AudioSource> source;

    void Update() override {
        if (!Prefs->isMusicActive())
            source->Stop();
        else if (!source->IsPlaying())  // Also waits for a sound device that is slow to open.
            source->Play();
    }
};
