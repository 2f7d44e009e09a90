#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

/// Gives the object's renderer, if it has a mesh, a copy of its own with every vertex in this colour.
void PaintVertices(Object& object, VertexColor color);

/// Paints its object's mesh, once.
class SetVertexColor : public Component {
public:
    explicit SetVertexColor(Color color = {}) : color(color) {}

    VertexColor color;

    void Start() override { PaintVertices(Owner(), color); }
};
