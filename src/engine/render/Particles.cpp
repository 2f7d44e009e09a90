/*
 * Computes a fleck from its index and the time alone. Flight number and index seed the dice, so
 * asking again gives the same fleck, while each new flight differs. Adding or reordering rolls
 * changes the later ones.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cstdint>

namespace {

/// The same numbers for the same seed, without drawing on the game's random source.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    /// From 0 to 1.
    float Roll() {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return (mixed >> 40) / float{1 << 24};
    }

    Vec3 InCube() { return Vec3{Roll(), Roll(), Roll()} - 0.5f; }

private:
    std::uint64_t state;
};

}  // namespace

std::optional<Particle> Particles::At(int index, double seconds) const {
    // A stream staggers its flecks: number 12 of 24 sets off half a lifetime late.
    const double lives = seconds / lifetime - (looping ? static_cast<double>(index) / count : 0);
    if (lives < 0 || (!looping && lives >= 1)) return {};
    const auto flight = static_cast<std::uint64_t>(lives);
    const float spent = lives - flight, age = spent * lifetime;

    // Indices below 2^20 keep the seeds of different flights apart.
    Dice dice(flight << 20 | index);
    const Vec3 start = dice.InCube() * area;
    const Vec3 direction = Normalized(dice.InCube());
    const Vec3 speed = velocity + direction * scatter * std::sqrt(dice.Roll());
    // Grows over the first tenth of the flight and shrinks over the last third: 0.05 gives 0.5,
    // 0.9 gives 0.3.
    const float swell = std::min({spent * 10, (1 - spent) * 3, 1.f});
    return Particle{.position = start + speed * age - Axis::up * (gravity * age * age / 2),
                    .size = size * swell * (0.6f + 0.4f * dice.Roll()),
                    .turn = (dice.Roll() - 0.5f) * 540 * (age + 1),
                    .color = startColor.Lighter(colorVariety * dice.Roll())};
}

float Particles::Reach() const {
    return glm::length(area) / 2 + (glm::length(velocity) + scatter + std::abs(gravity) * lifetime / 2) * lifetime +
           size;
}
