#pragma once

#include <cairo.h>

#include <memory>

#include "engine/render/Picture.h"

/// A transparent surface for Cairo to draw on. Private to the engine's sources.
class CairoSheet {
public:
    explicit CairoSheet(Size size);

    cairo_t* Context() const { return context.get(); }
    Picture ToPicture() const;

private:
    Size size;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{nullptr, cairo_destroy};
};
