#include "desktop/gl/GlGraphics.h"

#include <algorithm>

#include "desktop/gl/GlOverlay.h"

namespace {

/// A colour and a depth buffer to draw into, bound for as long as this lives.
class Target {
public:
    explicit Target(Size size) {
        glGenFramebuffers(1, &frame);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glGenRenderbuffers(2, buffers);
        Attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        Attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
    }

    ~Target() {
        glDeleteFramebuffers(1, &frame);
        glDeleteRenderbuffers(2, buffers);
    }

    Target(const Target&) = delete;

private:
    static void Attach(GLuint buffer, GLenum format, GLenum attachment, Size size) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint frame = 0;
    GLuint buffers[2]{};
};

std::string GlString(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

class GlGraphics : public Graphics {
public:
    void Draw(const DrawList& list) override {
        textures.Sweep();
        glViewport(0, 0, list.size.x, list.size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        overlay.Draw(list, textures);
    }

    Picture Capture(const DrawList& list) override {
        Picture picture(list.size);
        const Target target(list.size);
        Draw(list);
        glReadPixels(0, 0, list.size.x, list.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());

        const auto row = [&](int y) { return picture.rgba.begin() + std::ptrdiff_t{4} * y * list.size.x; };
        for (int y = 0; y < list.size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(list.size.y - 1 - y));
        return picture;
    }

    GraphicsFacts Facts() override {
        return {"OpenGLES3", GlString(GL_RENDERER), GlString(GL_VENDOR), GlString(GL_VERSION)};
    }

private:
    GlTextures textures;
    GlOverlay overlay;
};

}  // namespace

std::unique_ptr<Graphics> MakeGlGraphics() { return std::make_unique<GlGraphics>(); }
