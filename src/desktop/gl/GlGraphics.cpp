/*
 * Draws a DrawList with OpenGL ES, either to the window's frame buffer 0 or, for Capture, into a
 * temporary target that is read back into a Picture. Both ways run through DrawInto, which clears,
 * draws the scene and then lays the overlay on top. At the highest quality the scene first goes
 * into a multisampled target and is copied to the real frame before the overlay is drawn.
 */
#include "desktop/gl/GlGraphics.h"

#include <algorithm>

#include "desktop/gl/GlOverlay.h"
#include "desktop/gl/GlScene.h"
#include "desktop/gl/GlTarget.h"

namespace {

constexpr int smoothSamples = 4;  ///< Every driver has this many.

std::string GlString(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

bool Mentions(GLenum name, const char* word) { return GlString(name).find(word) != std::string::npos; }

bool IsSoftware() { return Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe"); }

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// The bound frame buffer's pixels, which lie bottom row first and have their alpha multiplied in.
Picture ReadBack(Size size) {
    Picture picture(size);
    std::vector<std::uint8_t>& rgba = picture.rgba;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    const auto row = [&](int y) { return rgba.begin() + std::ptrdiff_t{4} * y * size.x; };
    // Turns the picture top row first. With 3 rows, row 0 changes places with row 2 and the middle
    // one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Divides the alpha back out: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha
    // 0 is left out, as it would divide by zero, and 255 would change nothing. The cap matters
    // where a channel is larger than its alpha, which would overflow the byte.
    for (auto pixel = rgba.data(), end = pixel + rgba.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha > 0 && alpha < 255)
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / alpha, 255);
    return picture;
}

class GlGraphics : public Graphics {
public:
    void Draw(const DrawList& list) override { DrawInto(0, list); }

    Picture Capture(const DrawList& list) override {
        const GlTarget target(list.size);
        DrawInto(target.Frame(), list);
        return ReadBack(list.size);
    }

    GraphicsFacts Facts() override {
        return {"OpenGLES3", GlString(GL_RENDERER), GlString(GL_VENDOR), GlString(GL_VERSION), true, IsSoftware()};
    }

    std::size_t TextureCount() const override { return textures.Count(); }

private:
    /// A multisampled picture can only be resolved into its own format, which need not be the window's.
    struct Smoothing {
        explicit Smoothing(Size size) : sampled(size, smoothSamples), resolved(size) {}

        GlTarget sampled, resolved;
    };

    void DrawInto(GLuint frame, const DrawList& list) {
        textures.Sweep();
        const bool smooth = list.scene && list.scene->quality == Quality::highest;
        // The extra targets are kept from frame to frame, rebuilt when the size changes, and given
        // up as soon as a frame does not need them.
        if (!smooth)
            smoothing.reset();
        else if (!smoothing || smoothing->sampled.size != list.size)
            smoothing.emplace(list.size);

        glBindFramebuffer(GL_FRAMEBUFFER, smooth ? smoothing->sampled.Frame() : frame);
        glViewport(0, 0, list.size.x, list.size.y);
        Clear(list.background);
        if (list.scene) scene.Draw(*list.scene);
        if (smooth) {
            smoothing->sampled.CopyTo(smoothing->resolved.Frame());
            // CopyTo leaves its destination bound, so after this the overlay lands in `frame`
            // itself, without multisampling.
            smoothing->resolved.CopyTo(frame);
        }
        overlay.Draw(list, textures);
    }

    // Must be declared before `scene`, which takes a reference to it while being constructed.
    GlTextures textures{Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic") && !IsSoftware()};
    GlScene scene{textures};
    GlOverlay overlay;
    std::optional<Smoothing> smoothing;
};

}  // namespace

std::unique_ptr<Graphics> MakeGlGraphics() { return std::make_unique<GlGraphics>(); }
