/*
 * Adds nextAngle to the icon's rotation once rotateTime has passed since the last step, then
 * starts the wait again from now.
 */
#include "game/startup/LoadingRotate.h"

#include <cmath>

#include "engine/core/Time.h"

void LoadingRotate::Start() { startTime = Time::Now(); }

void LoadingRotate::Update() {
    if (!Time::Reached(startTime + rotateTime)) return;
    loadingIcon->rotation = std::fmod(loadingIcon->rotation + nextAngle, 360.f);
    startTime = Time::Now();
}
