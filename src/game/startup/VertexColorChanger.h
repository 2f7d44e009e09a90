#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

/// Turns its object's mesh from green to red over the application's first seconds.
class VertexColorChanger : public Component {
public:
    int seconds = 5;

    void Update() override;

private:
    std::optional<VertexColor> painted;
};
