#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/startup/PrefsSO.h"

/// Dresses the first-person hand in the skin that other players see on this nick.
class PlayerHandSkin : public Component {
public:
    Asset<PrefsSO> Prefs;
    Ref<MeshRenderer> handMesh;
    std::vector<SharedMaterial> handMats;

    void SetRandomSkin();
};

/// Applies the player's preferences to his object: whether his steps are heard, and the skin of his nick.
class PlayerController : public Component {
public:
    Asset<PrefsSO> prefs;
    Ref<AudioSource> audioSource;
    Ref<PlayerHandSkin> handSkin;

    void UpdateRandomSkins() { handSkin->SetRandomSkin(); }
    void UpdateSounds() { audioSource->SetEnabled(prefs->isFxActive()); }

    void Start() override {
        UpdateSounds();
        UpdateRandomSkins();
    }
};
