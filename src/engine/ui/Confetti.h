#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

/// A fountain of coloured scraps from the middle of a widget, each time it is shown.
class Confetti : public Graphic {
public:
    Color startColor;  ///< The scraps are shades of it.
    int count = 90;
    float seconds = 2.5f;  ///< Over which they are thrown.

    void OnEnable() override;
    void Draw(Painter& painter, Rect bounds) override;

private:
    struct Scrap {
        double thrownAt;
        Vec2 velocity;
        float spin, whiteness;
    };
    std::vector<Scrap> scraps;
};
