#pragma once

#include "engine/core/Object.h"

/// Shuttles the deck of a platform prop to and fro. The prop itself stays where it was placed, and is saved there.
class MovingPlatform : public Component {
public:
    Vec3 travel{0};         ///< To the far stop, in the prop's own space.
    float rideTime = 2.4f;  ///< Seconds from stop to stop.
    float waitTime = 0.9f;  ///< Seconds at each stop.

    void OnCreate() override;
    void FixedUpdate() override;

private:
    std::int64_t steps = 0;
};
