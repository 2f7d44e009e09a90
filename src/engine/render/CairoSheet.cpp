/*
 * Owns a Cairo surface through its context, and converts the premultiplied pixels into a picture
 * with straight alpha.
 */
#include "engine/render/CairoSheet.h"

CairoSheet::CairoSheet(Size wanted) : size(glm::clamp(wanted, 1, Picture::longestSide)) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    context.reset(cairo_create(surface));
    // The context holds its own reference, so the surface lives on until the context is destroyed.
    cairo_surface_destroy(surface);
}

Picture CairoSheet::ToPicture() const {
    cairo_surface_t* surface = cairo_get_target(Context());
    cairo_surface_flush(surface);
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));

    Picture picture(size);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const std::uint32_t pixel = *source++, alpha = pixel >> 24;
        if (alpha == 0) continue;
        // Undoes the multiplication by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255
        // + 64) / 128 = 128.
        for (int channel = 0; channel < 3; ++channel)
            picture.rgba[i + channel] = ((pixel >> (16 - 8 * channel) & 255) * 255 + alpha / 2) / alpha;
        picture.rgba[i + 3] = alpha;
    }
    return picture;
}
