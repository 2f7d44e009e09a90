/*
 * Captures draw lists into pictures without a window, by passing them to the graphics that
 * MakeGlGraphics gives, on an EGL context that has no surface. Context and device both wait for
 * the first Capture, and the context has to be current before the device is made. Draw shows
 * nothing.
 */
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "desktop/gl/GlGraphics.h"

namespace {

/// One context for the life of the process: a driver leaks whatever it still holds when it is unloaded.
void MakeContextCurrent() {
    [[maybe_unused]] static const EGLContext context = [] {
        const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        const EGLint version[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        eglInitialize(display, nullptr, nullptr);
        const EGLContext made = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        // With no surface there is no default frame buffer to draw into. A throw here leaves the
        // static unset, so the next call tries again.
        if (!made || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, made))
            throw std::runtime_error("There is no OpenGL ES 3.0 driver to draw offscreen with");
        return made;
    }();
}

class OffscreenGraphics : public Graphics {
public:
    void Draw(const DrawList&) override {}

    Picture Capture(const DrawList& list) override {
        MakeContextCurrent();
        if (!device) device = MakeGlGraphics();
        return device->Capture(list);
    }

    GraphicsFacts Facts() override { return {"OpenGLES3", "Offscreen", "Mesa", "OpenGL ES 3.0", true, true}; }

    std::size_t TextureCount() const override { return device ? device->TextureCount() : 0; }

private:
    std::unique_ptr<Graphics> device;
};

}  // namespace

std::unique_ptr<Graphics> MakeOffscreenGraphics() { return std::make_unique<OffscreenGraphics>(); }
