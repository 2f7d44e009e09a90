#include "game/player/PlayerController.h"

void PlayerController::Start() {
    UpdateSounds();
    UpdateRandomSkins();
    bodyAnimActive = static_cast<bool>(playerBodyAnim);
}

void PlayerController::UpdateRandomSkins() {
    if (bodySkin) bodySkin->SetRandomSkin();
    if (handSkin) handSkin->SetRandomSkin();
}

void PlayerController::Update() {
    if (!bodyAnimActive) return;
    // As drawn, since not every frame has a fixed step; and less the platform's way, which his legs do not cover.
    const Object* platform = Owner().Parent();
    playerBodyAnim->SetPosition(Owner().DrawnPosition() - (platform ? platform->DrawnPosition() : Vec3(0)));
}
