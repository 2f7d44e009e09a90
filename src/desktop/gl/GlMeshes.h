#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/Mesh.h"

/// The device's copies of the meshes that were drawn lately.
class GlMeshes {
public:
    /// Where the shaders find a vertex's parts.
    enum Attribute { Position, Normal, Uv, FaceUv, Tint, AttributeCount };

    ~GlMeshes();

    /// Uploads it if need be, and points the bound vertex array at it.
    void Bind(const Mesh& mesh);

    /// Once a frame: now and then frees the copies that have not been used since the last time, and those of meshes
    /// that are gone.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<const Mesh> source;
        GLuint buffers[2]{};  ///< Vertices and indices.
        bool used = true;
    };

    std::unordered_map<const Mesh*, Copy> copies;
    int frames = 0;
    std::size_t made = 0;  ///< Copies since the last sweep.
};
