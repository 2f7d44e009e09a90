#pragma once

#include <compare>
#include <map>

#include "desktop/gl/GlMeshes.h"
#include "desktop/gl/GlProgram.h"
#include "desktop/gl/GlTextures.h"
#include "engine/render/SceneView.h"

/// Draws the world's passes.
class GlScene {
public:
    explicit GlScene(GlTextures& textures);
    ~GlScene();
    GlScene(const GlScene&) = delete;

    /// Into the bound frame buffer, whose depth must be clear.
    void Draw(const SceneView& view);

private:
    enum class Stage {
        Opaque,
        Cutout,  ///< The solid texels of see-through tiles, so that leaves hide each other as they should.
        Blended,
    };

    struct Variant {
        bool textured, atlas, lit, cutout;

        auto operator<=>(const Variant&) const = default;
    };

    void DrawStage(const SceneView& view, const Pass& pass, GLuint instances, Stage stage);
    void Apply(const SceneView& view, const Pass& pass, const Material& material, Stage stage);
    const GlProgram& ProgramFor(Variant variant);

    GlTextures& textures;
    GlMeshes meshes;
    std::map<Variant, GlProgram> programs;
    GLuint vertexArray = 0;
    GLuint instanceBuffers[3]{};  ///< One for each pass.
};
