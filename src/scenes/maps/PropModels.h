#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

/// What a prop's template is built from. Its origin is the middle of its cell, and +z faces the one who placed it.
struct PropModel {
    /// One colour slot.
    struct Part {
        std::string colorName;
        SharedMesh mesh;
        bool glows = false;
        bool spins = false;
    };

    struct Box {
        Vec3 center, size;
    };

    enum class Body {
        Solid,      ///< Built with: it may touch and cross its neighbours.
        Ornament,   ///< Solid, and takes the place of the props that it is put into.
        Intangible  ///< Can be aimed at in the editor, and run through.
    };

    const char* id;
    std::vector<Part> parts;
    Box box;  ///< What collides, unless there is a `slope`.
    Body body = Body::Solid;
    SharedMesh slope;
    std::optional<Vec3> travel;  ///< For a moving platform.
    SharedMesh fruit;            ///< Ripens from green to red while the game is played.
};

/// By category, in the palette's order.
std::vector<std::vector<PropModel>> PropModels();
