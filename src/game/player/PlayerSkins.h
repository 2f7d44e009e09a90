/*
 * Dresses the player's body and hands by letting the nick and the number of materials pick one
 * entry from each list.
 */
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/player/Skins.h"
#include "game/startup/PrefsSO.h"

// The player wears the skin that others see on his nick.

class PlayerBodySkin : public Component {
public:
    Asset<PrefsSO> Prefs;
    Ref<MeshRenderer> _mesh;
    std::vector<SharedMaterial> _materials;

    // The list must not be empty: the index is used unchecked.
    void SetRandomSkin() { _mesh->material = _materials[SkinIndex(Prefs->ServerNick(), _materials.size())]; }
};

class PlayerHandSkin : public Component {
public:
    Asset<PrefsSO> Prefs;
    Ref<MeshRenderer> handMesh;
    std::vector<SharedMaterial> handMats;

    // Hands match the body only if both lists have the same length and order.
    void SetRandomSkin() { handMesh->material = handMats[SkinIndex(Prefs->ServerNick(), handMats.size())]; }
};
