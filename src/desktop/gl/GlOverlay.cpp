/*
 * Draws the list's quads in order over whatever the bound frame buffer holds, with the depth test
 * off, so later quads cover earlier ones. No vertex data is uploaded: each quad is seven vectors
 * in a uniform, from which the vertex shader works out the four corners. ProgramFor builds a
 * shader for each mix of texture and shape when it is first needed.
 */
#include "desktop/gl/GlOverlay.h"

namespace {

// Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1). The turn is applied in pixels,
// before the division by the screen's size, so a turned quad is not skewed on a screen that is not
// square.
constexpr const char* vertexShader = R"(
uniform vec4 quad[7];  // centre and half size; uv; top; bottom; border; radius, softness, border; turn and screen
out vec2 local;
out vec2 uv;
out vec4 tint;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    local = (corner * 2.0 - 1.0) * quad[0].zw;
    uv = mix(quad[1].xy, quad[1].zw, corner);
    uv.y = 1.0 - uv.y;
    tint = mix(quad[3], quad[2], corner.y);
    vec2 turn = quad[6].xy;
    vec2 pixel = quad[0].xy + vec2(local.x * turn.x - local.y * turn.y, local.x * turn.y + local.y * turn.x);
    gl_Position = vec4(pixel / quad[6].zw * 2.0 - 1.0, 0.0, 1.0);
})";

// `inside` is the distance in from the rounded edge, negative outside. At the centre of a quad
// with half size 50 by 20 and radius 8, `beyond` is (-42, -12), so `inside` is 8 - 0 + 12 = 20.
// The border's share is capped by its own width, so a width of 0 never shows the border colour.
constexpr const char* fragmentShader = R"(
uniform vec4 quad[7];
uniform sampler2D picture;
in vec2 local;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
    color = tint;
#if TEXTURED
    color *= texture(picture, uv);
#endif
#if SHAPED
    vec2 beyond = abs(local) - quad[0].zw + quad[5].x;
    float inside = quad[5].x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    color = mix(color, quad[4], clamp(quad[5].z - inside + 0.5, 0.0, min(quad[5].z, 1.0)));
    color *= smoothstep(-0.5, 0.5 + quad[5].y, inside);
#endif
})";

// The blend function adds the source as it is, so alpha has to be multiplied in first: white at
// half alpha becomes 0.5 in all four parts.
Vec4 Premultiplied(Color color) { return {color.r * color.a, color.g * color.a, color.b * color.a, color.a}; }

}  // namespace

const GlProgram& GlOverlay::ProgramFor(bool textured, bool shaped) {
    const std::pair features(textured, shaped);
    if (const auto found = programs.find(features); found != programs.end()) return found->second;
    const std::string defines =
        "#define TEXTURED " + std::to_string(textured) + "\n#define SHAPED " + std::to_string(shaped) + "\n";
    return programs.try_emplace(features, vertexShader, fragmentShader, defines).first->second;
}

void GlOverlay::Draw(const DrawList& list, GlTextures& textures) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // The shader has no vertex inputs, so this leaves the scene's vertex array, with its enabled
    // attributes, out of these draws.
    glBindVertexArray(0);

    for (const Quad& quad : list.overlay) {
        const bool shaped = quad.radius > 0 || quad.softness > 0 || quad.borderWidth > 0;
        const GlProgram& program = ProgramFor(quad.texture != nullptr, shaped);
        program.Use();
        if (quad.texture) textures.Bind(quad.texture);

        const float turn = glm::radians(quad.rotation);
        // The order is the one that the shaders index as quad[0] to quad[6].
        const Vec4 values[]{{quad.rect.Center(), quad.rect.Extent() * 0.5f},
                            {quad.uv.min, quad.uv.max},
                            Premultiplied(quad.top),
                            Premultiplied(quad.bottom),
                            Premultiplied(quad.border),
                            {quad.radius, quad.softness, quad.borderWidth, 0},
                            {std::cos(turn), std::sin(turn), Vec2(list.size)}};
        glUniform4fv(program.Uniform("quad"), std::size(values), &values[0].x);
        // Both corners are rounded, rather than a corner and a size, so two clips that meet at
        // 10.4 both end at 10, without gap or overlap.
        const Size from(glm::round(quad.clip.min)), to(glm::round(quad.clip.max));
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // Clearing and blitting obey the scissor too; left on, it would confine the next frame's clear
    // to the last quad's clip.
    glDisable(GL_SCISSOR_TEST);
}
