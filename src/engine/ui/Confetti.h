#pragma once

#include "engine/render/Particles.h"
#include "engine/ui/Widget.h"

/// Shows particles on a canvas, flying from the middle of its widget each time that is shown.
class Confetti : public Graphic {
public:
    /// In canvas units.
    Particles particles{.count = 70,
                        .lifetime = 2.2f,
                        .looping = false,
                        .size = 18,
                        .velocity = {0, 170, 0},
                        .scatter = 380,
                        .gravity = 300};

    /// Starts them over.
    void Play();

    void OnEnable() override;
    void Draw(Painter& painter, Rect bounds) override;

private:
    double startTime = 0;
};
