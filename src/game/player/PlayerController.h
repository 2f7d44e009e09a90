#pragma once

#include "engine/audio/AudioSource.h"
#include "game/multiplayer/GroundCheckMp.h"
#include "game/player/PlayerSkins.h"

/// How the player looks and sounds to himself: the skin of his nick, legs that run, and steps that are heard.
class PlayerController : public Component {
public:
    Asset<PrefsSO> prefs;
    Ref<AudioSource> audioSource;

    // Each of these is optional.
    Ref<Kestro::Game::Multiplayer::GroundCheckMp> playerBodyAnim;
    Ref<PlayerBodySkin> bodySkin;
    Ref<PlayerHandSkin> handSkin;

    void UpdateRandomSkins();
    void UpdateSounds() { audioSource->SetEnabled(prefs->isFxActive()); }

    void Start() override;
    void Update() override;

private:
    bool bodyAnimActive = false;
};
