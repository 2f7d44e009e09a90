/*
 * Owns a frame buffer with a colour and a depth renderbuffer, and copies its colours into another
 * frame. Both the constructor and CopyTo change the binding: the first leaves this frame bound,
 * the second the destination.
 */
#include "desktop/gl/GlTarget.h"

GlTarget::GlTarget(Size size, int samples) : size(size) {
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glGenRenderbuffers(2, buffers);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this makes ordinary storage, so one path serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(2, buffers);
}

void GlTarget::CopyTo(GLuint otherFrame) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFrame);
    // Copying from a multisampled frame resolves it, for which OpenGL ES wants equal rectangles on
    // both sides. Depth is not copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, otherFrame);
}
