#pragma once

#include "engine/render/MeshRenderer.h"

/// Shows a figure of rigid parts in one material. Posing it moves no object, so a crowd is cheap.
class JointedRenderer : public MeshRenderer {
public:
    struct Part {
        SharedMesh mesh;  ///< Its origin is the joint.
        Vec3 joint;
        Quat rotation;
    };

    /// `reach` holds the figure in every pose.
    JointedRenderer(std::vector<Part> parts, Bounds reach, SharedMaterial material)
        : MeshRenderer({}, std::move(material)), parts(std::move(parts)), reach(reach) {}

    std::vector<Part> parts;
    Vec3 offset{0};  ///< Of all parts together.

    Bounds LocalBounds() const override { return reach; }
    void Draw(PassBuilder& pass) override;

private:
    Bounds reach;
};
