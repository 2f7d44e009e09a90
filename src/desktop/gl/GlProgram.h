#pragma once

#include <GLES3/gl3.h>

#include <string>

/// A linked pair of shaders.
class GlProgram {
public:
    /// `defines` is put before both sources. Throws with the compiler's message.
    GlProgram(const std::string& vertex, const std::string& fragment, const std::string& defines = "");
    ~GlProgram() { glDeleteProgram(id); }
    GlProgram(const GlProgram&) = delete;

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};
