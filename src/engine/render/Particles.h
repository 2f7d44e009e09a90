#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Particle {
    Vec3 position;
    float size;
    float turn;  ///< Degrees.
    Color color;
};

/// A fountain or a burst of flecks. Each one's flight is a function of time, so nothing is simulated or stored.
/// Lengths are in the units of whatever shows it.
struct Particles {
    int count = 24;
    float lifetime = 1.5f;
    bool looping = true;  ///< A steady stream. Off, all fly at once, one time.
    Color startColor;
    float colorVariety = 0.4f;  ///< How much whiter than `startColor` a fleck may be.
    float size = 0.1f;
    Vec3 area{0};  ///< The size of the box that they start in.
    Vec3 velocity{0, 1, 0};
    float scatter = 0.3f;  ///< The most speed added, in any direction.
    float gravity = 0;     ///< Downward.

    /// Fleck number `index` so many seconds after the start; absent when it is not in the air.
    std::optional<Particle> At(int index, double seconds) const;

    /// No fleck gets further from the origin.
    float Reach() const;
};
