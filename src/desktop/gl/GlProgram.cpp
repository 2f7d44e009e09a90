/*
 * Compiles a vertex and a fragment shader from text, links them into one program, and throws with
 * the collected logs if that fails. Only the link is checked, because a stage that did not compile
 * makes the link fail as well.
 */
#include "desktop/gl/GlProgram.h"

#include <array>
#include <stdexcept>

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment, const std::string& defines)
    : id(glCreateProgram()) {
    std::string problems;
    std::array<char, 2048> message{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The version line has to come first in a shader, so the defines go after it.
        const std::string source =
            "#version 300 es\nprecision highp float;\n" + defines + (stage == GL_VERTEX_SHADER ? vertex : fragment);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        problems += message.data();
        glAttachShader(id, shader);
        // The shader is attached by now, so this only marks it; it goes when the program does.
        glDeleteShader(shader);
    }

    GLint linked = GL_FALSE;
    glLinkProgram(id);
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    // The destructor does not run when a constructor throws, so the program is freed here.
    glDeleteProgram(id);
    throw std::runtime_error("A shader did not build: " + problems + message.data());
}
