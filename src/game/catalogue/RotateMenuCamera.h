#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"

/// Swings its object to and fro about its own up axis, a degree a second.
class RotateMenuCamera : public Component {
public:
    float MinSec = 0;  ///< Seconds into the swing.

    void Update() override {
        constexpr float eachWay = 10;
        MinSec += Time::Delta();
        Owner().SetLocalRotation(Owner().LocalRotation() * Yaw(MinSec < eachWay ? Time::Delta() : -Time::Delta()));
        if (MinSec >= 2 * eachWay) MinSec = 0;
    }
};
