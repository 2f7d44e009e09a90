#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"

/// One appearance of a mesh.
struct Instance {
    glm::mat4x3 matrix;  ///< Into a space with the world's axes and the eye at its origin.
    Color color;
};

/// A run of a pass's instances. The pointers hold until the scene next changes.
struct Batch {
    const Mesh* mesh;
    const Material* material;
    int first, count;
};

/// What is drawn through one lens.
struct Pass {
    Mat4 viewProjection{1};
    float fogStart = 1e8f, fogEnd = 2e8f;  ///< Distances from the eye; beyond the end only the sky's colour is left.
    std::vector<Instance> instances;
    std::vector<Batch> opaque;      ///< Roughly front to back.
    std::vector<Batch> seeThrough;  ///< Back to front.
};

/// The colours of the air, by direction, and the light.
struct Atmosphere {
    Color zenith = Color::Hex(0x2B86EE);
    Color horizon = Color::Hex(0xCDEEFF);
    Color nadir = Color::Hex(0x4FA9F2);
    Vec3 toSun = glm::normalize(Vec3(-0.55f, 0.68f, -0.3f));
};

/// The world as one camera sees it. Each pass hides those after it, whatever their distances.
struct SceneView {
    Pass held, world, backdrop;
    Atmosphere atmosphere;
    int quality = Quality::highest;
};
