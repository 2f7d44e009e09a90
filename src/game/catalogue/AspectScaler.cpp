/*
 * Picks the column count of the grids from the screen's aspect ratio, and does so again only when
 * the pixel size has changed.
 */
#include "game/catalogue/AspectScaler.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

void AspectScaler::Update() {
    const Size screen = Screen::PixelSize();
    // A height of zero would divide by zero below.
    if (screen == fittedTo || screen.y <= 0) return;
    fittedTo = screen;
    layoutGroup->columns = ColumnsFor(static_cast<float>(screen.x) / screen.y);
    if (seasonGroup) seasonGroup->columns = layoutGroup->columns;
}

int AspectScaler::ColumnsFor(float aspect) const {
    const auto chosen = [](const char* shape, int columns) {
        Log::Info("{}", shape);
        return columns;
    };
    // The widest shape is tested first: 2400x1080 (2.22) gives superwide, 1920x1080 (1.78)
    // widescreen, 1920x1200 (1.6) halfflatscreen.
    if (aspect >= 2.1) return chosen("2:1", superwide);
    if (aspect >= 1.7) return chosen("16:9", widescreen);
    if (aspect >= 1.5f) return chosen("3:2", halfflatscreen);
    return chosen("4:3", flatscreen);
}
