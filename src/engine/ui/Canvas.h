#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

/// The root of a tree of widgets; it covers the screen. A canvas is at least 1280 by 720 units, and grows along
/// whichever side the screen is longer: 1280 by 960 at 4:3, 1680 by 720 at 21:9.
class Canvas : public Component {
public:
    /// Higher orders are drawn in front, and are first to get the pointer.
    static Object& Create(std::string name, int order = 0);

    static float PixelsPerUnit();

    /// Lays all active canvases out. Gives their root widgets, back to front.
    static std::vector<Widget*> ArrangeAll();
    static void DrawAll(std::vector<Quad>& quads);

    int order = 0;
};
