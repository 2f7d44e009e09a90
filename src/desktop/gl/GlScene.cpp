/*
 * Draws a view's three passes with instanced meshes. Draw uploads each pass's instances to a
 * buffer of its own, draws the solid stages from the nearest pass to the farthest, and then the
 * blended stage the other way round. DrawStage walks the batches and calls Apply when the material
 * changes, which picks a shader through ProgramFor and sets its uniforms. Colours leave the
 * shaders with alpha multiplied in, so one blend function serves both covering and glowing
 * materials.
 */
#include "desktop/gl/GlScene.h"

#include <fmt/format.h>

#include <cstddef>
#include <utility>

namespace {

// Light and fog are worked out for each vertex: in software, the pixels can afford one multiply and one add.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 faceUv;
layout(location = 4) in vec4 vertexColor;
layout(location = 5) in mat4x3 model;
layout(location = 9) in vec4 instanceColor;
uniform mat4 viewProjection;
uniform vec4 air[5];  // zenith; horizon; nadir; toward the sun; fog start, fog end, atlas tiles, 0 for a glow
out vec4 tint;
#if TEXTURED
out vec3 haze;
out vec2 texel;
flat out float tile;
#endif

vec3 Sky(float height) {
    float nearHorizon = (1.0 - height * height) / (1.0 + 16.0 * height * height);
    return mix(height > 0.0 ? air[0].rgb : air[2].rgb, air[1].rgb, nearHorizon);
}

vec3 Light(vec3 n) {
    vec3 ambient = mix(vec3(0.66, 0.67, 0.76), vec3(0.84, 0.85, 0.90), n.y * 0.5 + 0.5);
    float sun = dot(n, air[3].xyz);
    return ambient + vec3(0.28, 0.25, 0.17) * max(sun, 0.4 * sun + 0.1);
}

void main() {
    vec3 place = model * vec4(position, 1.0);
    gl_Position = viewProjection * vec4(place, 1.0);

    vec4 color = vertexColor * instanceColor;
#if LIT
    color.rgb *= Light(normalize(mat3(model) * normal));
#endif
    float away = max(length(place), 0.001);
    float fog = smoothstep(air[4].x, air[4].y, away);
    float cover = color.a * air[4].w;
    vec3 sky = Sky(place.y / away) * fog * cover;
    tint = vec4(color.rgb * color.a * (1.0 - fog), cover);

#if ATLAS
    vec2 cell = floor(faceUv * air[4].z);
    texel = uv * air[4].z - cell;
    tile = (air[4].z - 1.0 - cell.y) * air[4].z + cell.x;
#elif TEXTURED
    texel = uv;
#endif
#if TEXTURED
    texel.y = 1.0 - texel.y;
    haze = sky;
#else
    tint.rgb += sky;
#endif
})";

// Haze is scaled by the texel's alpha, so clear parts of a texture do not show fog. For cutouts,
// texels under 0.95 are dropped, and the division brings the rest to full alpha, as that stage is
// drawn without blending.
constexpr const char* fragmentShader = R"(
in vec4 tint;
out vec4 color;
#if TEXTURED
in vec3 haze;
in vec2 texel;
#endif
#if ATLAS
flat in float tile;
uniform mediump sampler2DArray picture;
#elif TEXTURED
uniform sampler2D picture;
#endif

void main() {
#if ATLAS
    vec4 surface = texture(picture, vec3(texel, tile));
#elif TEXTURED
    vec4 surface = texture(picture, texel);
#endif
#if TEXTURED
    color = surface * tint + vec4(haze * surface.a, 0.0);
#else
    color = tint;
#endif
#if CUTOUT
    if (color.a < 0.95) discard;
    color /= color.a;
#endif
})";

// This is 5, so an instance takes locations 5 to 9: the model's columns at 5 to 8 and the colour
// at 9. The vertex shader has these numbers written out, so a new mesh attribute means changing
// them there too.
constexpr GLuint firstInstanceAttribute = GlMeshes::AttributeCount;
constexpr GLuint instanceAttributes = 5;  ///< Four columns and a colour.

// OpenGL ES 3.0 cannot start an instanced draw at a later instance, so the batch's start goes into
// the pointers: for `first` = 10, each one begins 10 instances into the buffer. It reads from the
// buffer bound to GL_ARRAY_BUFFER at the time of the call.
void PointAtInstance(int first) {
    const auto point = [&](GLuint index, int size, std::size_t offset) {
        glVertexAttribPointer(firstInstanceAttribute + index, size, GL_FLOAT, false, sizeof(Instance),
                              reinterpret_cast<void*>(first * sizeof(Instance) + offset));
    };
    // The matrix must lie at the start of Instance, as four Vec3 columns without padding between
    // them.
    for (GLuint column = 0; column < 4; ++column) point(column, 3, column * sizeof(Vec3));
    point(4, 4, offsetof(Instance, color));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

GlScene::GlScene(GlTextures& textures) : textures(textures) {
    glGenBuffers(std::size(instanceBuffers), instanceBuffers);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    for (GLuint attribute = 0; attribute < firstInstanceAttribute + instanceAttributes; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // The comparison gives 1 for the instance attributes, which then advance once per
        // instance, and 0 for the mesh's, which advance per vertex.
        glVertexAttribDivisor(attribute, attribute >= firstInstanceAttribute);
    }
}

GlScene::~GlScene() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(std::size(instanceBuffers), instanceBuffers);
}

const GlProgram& GlScene::ProgramFor(Variant variant) {
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;
    // The `:d` writes a bool as 0 or 1, which `#if` can test; "true" or "false" would not do.
    const std::string defines =
        fmt::format("#define TEXTURED {:d}\n#define ATLAS {:d}\n#define LIT {:d}\n#define CUTOUT {:d}\n",
                    variant.textured, variant.atlas, variant.lit, variant.cutout);
    return programs.try_emplace(variant, vertexShader, fragmentShader, defines).first->second;
}

void GlScene::Draw(const SceneView& view) {
    meshes.Sweep();
    glBindVertexArray(vertexArray);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Each pass has its own slice of the depth buffer, so the sky is shaded only where nothing hides it.
    const Pass* passes[]{&view.held, &view.world, &view.backdrop};
    // Pass 0 gets depths 0 to 0.02, pass 1 gets 0.02 to 0.98 and pass 2 the rest. Whatever
    // distances they hold, an earlier pass therefore lies in front of a later one.
    constexpr float slices[]{0, 0.02f, 0.98f, 1};
    const auto draw = [&](int index, Stage stage) {
        glDepthRangef(slices[index], slices[index + 1]);
        DrawStage(view, *passes[index], instanceBuffers[index], stage);
    };

    // Nearest first, so that the depth test can reject the hidden pixels of the passes behind.
    for (int index = 0; index < std::ssize(passes); ++index) {
        const std::vector<Instance>& instances = passes[index]->instances;
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers[index]);
        glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);
        draw(index, Stage::Opaque);
        draw(index, Stage::Cutout);
    }
    // Blending needs what lies behind to be there already, so this waits for every solid stage and
    // runs from pass 2 down to pass 0.
    for (int index = std::ssize(passes) - 1; index >= 0; --index) draw(index, Stage::Blended);
    // The blended stage turned depth writes off, and glClear obeys that mask: without this, the
    // next frame's depth would not be cleared.
    glDepthMask(true);
}

void GlScene::DrawStage(const SceneView& view, const Pass& pass, GLuint instances, Stage stage) {
    Switch(GL_BLEND, stage == Stage::Blended);
    // Blended surfaces are still hidden by solid ones, but leave no depth that would hide what is
    // drawn after them.
    glDepthMask(stage != Stage::Blended);

    const Material* applied = nullptr;
    for (const Batch& batch : stage == Stage::Opaque ? pass.opaque : pass.seeThrough) {
        // Cutout and Blended walk the same batches, so see-through atlas materials are drawn in
        // both stages and the others only in Blended.
        if (stage == Stage::Cutout && !batch.material->atlasTiles) continue;
        // Materials are compared by address with the one before: batches A, A, B apply twice. It
        // starts at null, so each stage applies its first material anew, as the shader depends on
        // the stage.
        if (std::exchange(applied, batch.material) != batch.material) Apply(view, pass, *applied, stage);
        meshes.Bind(*batch.mesh);
        // Bind leaves the mesh's vertices in GL_ARRAY_BUFFER, so the instances have to be bound
        // again before the pointers are set.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        PointAtInstance(batch.first);
        // The indices come from the element buffer that Bind left bound, and have to be 16 bits
        // wide.
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->IndexCount(), GL_UNSIGNED_SHORT, nullptr, batch.count);
    }
}

void GlScene::Apply(const SceneView& view, const Pass& pass, const Material& material, Stage stage) {
    const bool textured = material.texture != nullptr;
    // An atlas counts only with a texture, because the shaders' ATLAS parts use variables that are
    // declared only under TEXTURED.
    const GlProgram& program =
        ProgramFor({textured, textured && material.atlasTiles > 0, material.lit, stage == Stage::Cutout});
    program.Use();
    if (textured) textures.Bind(material.texture, material.atlasTiles, view.quality);
    Switch(GL_CULL_FACE, !material.twoSided);

    const Atmosphere& air = view.atmosphere;
    // The last vector steers fog, tiles and glow. The shader measures fog from the origin, so
    // placed vertices must be relative to the eye. `atlasTiles` counts the tiles along one side:
    // with 4, a face at uv (0.6, 0.9) lies in cell (2, 3), which is layer (4 - 1 - 3) * 4 + 2 = 2.
    // A glow's 0 brings its alpha to 0, so it adds its light without dimming what is behind.
    const Vec4 values[]{ToVector(air.zenith),
                        ToVector(air.horizon),
                        ToVector(air.nadir),
                        {air.toSun, 0},
                        {pass.fogStart, pass.fogEnd, material.atlasTiles, material.blend != Material::Blend::Glow}};
    glUniform4fv(program.Uniform("air"), std::size(values), &values[0].x);
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, false, &pass.viewProjection[0].x);
}
