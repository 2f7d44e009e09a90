#pragma once

#include "engine/render/SceneView.h"

/// Collects what renderers draw, in any order, and sorts it into as few batches as will look right.
class PassBuilder {
public:
    PassBuilder(Vec3 eye, Quat rotation) : eye(eye), rotation(rotation), forward(rotation * Axis::forward) {}

    /// `matrix` leads into the world. The mesh and the material must outlast the frame.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color = {});

    /// The eye's, for what turns to face it.
    Quat Rotation() const { return rotation; }

    /// `fieldOfView` is vertical.
    Pass Finish(float fieldOfView, float aspect, float nearPlane, float farPlane) const;

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Instance instance;
        float depth;
    };

    void ListOpaque(Pass& pass) const;
    void ListSeeThrough(Pass& pass) const;

    Vec3 eye;
    Quat rotation;
    Vec3 forward;
    std::vector<Item> opaque, seeThrough;
};
