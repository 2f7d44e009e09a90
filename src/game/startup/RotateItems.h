/*
 * Puts a small yaw in front of the current rotation at every fixed step, so a tilted object keeps
 * its tilt while turning.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"

/// Spins its object about the vertical.
class RotateItems : public Component {
public:
    // With a fixed step of 0.02 seconds, each call turns it by 1.8 degrees.
    void FixedUpdate() override { Owner().SetRotation(Yaw(degreesPerSecond * Time::fixedDelta) * Owner().Rotation()); }

private:
    static constexpr float degreesPerSecond = 90;
};
