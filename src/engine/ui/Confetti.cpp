#include "engine/ui/Confetti.h"

#include "engine/core/Time.h"
#include "engine/ui/Painter.h"

void Confetti::Play() { startTime = Time::Now(); }

void Confetti::OnEnable() {
    Graphic::OnEnable();
    Play();
}

void Confetti::Draw(Painter& painter, Rect bounds) {
    for (int i = 0; i < particles.count; ++i) {
        const std::optional<Particle> fleck = particles.At(i, Time::Now() - startTime);
        if (!fleck) continue;
        Painter turned = painter;
        turned.rotation += fleck->turn;
        turned.Draw({.rect = Rect::Around(bounds.Center() + Vec2(fleck->position), Vec2(1, 0.6f) * fleck->size),
                     .top = fleck->color,
                     .bottom = fleck->color.Darker(0.15f),
                     .radius = 2});
    }
}
