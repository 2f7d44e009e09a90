/*
 * Turns a label to the camera's rotation after the frame's updates and scales it by distance.
 */
#include "game/multiplayer/Billboard.h"

#include <algorithm>

#include "engine/render/Camera.h"

void Kestro::Game::Multiplayer::Billboard::LateUpdate() {
    if (!camBilBoard)
        if (const Ref<Camera> main = Camera::Main()) camBilBoard = main->Owner();
    if (!camBilBoard) return;
    Owner().SetRotation(camBilBoard->Rotation());
    if (fullSizeFrom > 0) {
        const float away = glm::distance(Owner().Position(), camBilBoard->Position());
        // With `fullSizeFrom` 10, a label 4 away gets scale 0.4.
        Owner().SetLocalScale(Vec3(std::clamp(away / fullSizeFrom, 0.05f, 1.f)));
    }
}
