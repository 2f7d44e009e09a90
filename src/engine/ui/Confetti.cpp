/*
 * Draws up every scrap's start, velocity, spin and shade at random when enabled. `Draw` then works
 * out each position from the scrap's age alone, so nothing is stepped from frame to frame.
 */
#include "engine/ui/Confetti.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace {
constexpr float lifetime = 1.6f;  ///< Seconds.
constexpr float gravity = 330;    ///< Canvas units a second, per second.
const Vec2 scrapSize{11, 7};
}  // namespace

void Confetti::OnEnable() {
    Graphic::OnEnable();
    scraps.clear();
    for (int i = 0; i < count; ++i) {
        // Squared below, a lateness of 0.5 becomes 0.25, so about half of the scraps fly in the
        // first quarter of `seconds`.
        const float lateness = Random::Range(0.f, 1.f);
        scraps.push_back({Time::Now() + seconds * lateness * lateness,
                          {Random::Range(-120.f, 120.f), Random::Range(60.f, 260.f)},
                          Random::Range(-500.f, 500.f),
                          Random::Range(0.f, 0.7f)});
    }
}

void Confetti::Draw(Painter& painter, Rect bounds) {
    for (const Scrap& scrap : scraps) {
        const auto age = static_cast<float>(Time::Now() - scrap.thrownAt);
        if (age < 0 || age > lifetime) continue;

        Painter own = painter;
        own.rotation = scrap.spin * age;
        // Fades over the last third of a second: at an age of 1.5 the factor is 0.3.
        own.opacity *= std::min(3 * (lifetime - age), 1.f);
        const Vec2 center = bounds.Center() + scrap.velocity * age - Vec2(0, gravity * age * age / 2);
        Image(startColor.Lighter(scrap.whiteness), 2).Draw(own, Rect::Around(center, scrapSize));
    }
}
