#include "game/multiplayer/Billboard.h"

#include "engine/render/Camera.h"

void Kestro::Game::Multiplayer::Billboard::LateUpdate() {
    if (!camBilBoard)
        if (const Ref<Camera> main = Camera::Main()) camBilBoard = main->Owner();
    if (camBilBoard) Owner().SetRotation(camBilBoard->Rotation());
}
