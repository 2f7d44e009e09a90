#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

/// A colour and a depth buffer to draw into. Making one binds it.
class GlTarget {
public:
    explicit GlTarget(Size size, int samples = 0);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;

    /// Copies the colours into another frame buffer, and leaves that one bound.
    void CopyTo(GLuint otherFrame) const;

    GLuint Frame() const { return frame; }

    const Size size;

private:
    GLuint frame = 0;
    GLuint buffers[2]{};
};
