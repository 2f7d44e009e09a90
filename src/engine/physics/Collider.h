#pragma once

#include <memory>
#include <optional>

#include "engine/core/Bounds.h"
#include "engine/core/Object.h"

class Collider;
class Mesh;
class MeshTree;
struct Convex;

struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;  ///< How far the cast went.
};

/// A shape that follows its object's pose and scale, and costs nothing while it stands still.
/// Give it its measures when it is added: they are read at the next query, and again only after a move.
class Collider : public Component {
public:
    /// A trigger stops nothing. A TriggerListener on its object hears what enters it.
    bool isTrigger = false;

    /// Whether it is on that object or below it.
    bool IsPartOf(const Object& whole) const;

    /// The box around it, in the world.
    virtual Bounds WorldBounds() const = 0;

    /// Visits the convex pieces that may reach into `region`, placed as seen from `origin`.
    virtual void VisitPieces(const Bounds& region, Vec3 origin,
                             const std::function<void(const Convex&)>& visit) const = 0;

    virtual std::optional<Hit> Raycast(Ray ray, float distance) = 0;

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

private:
    friend class ColliderGrid;

    // A flag beside isTrigger rather than an optional, so that a block's collider fits the allocator's next smaller
    // size.
    bool filed = false;
    Bounds filedAs;  ///< While filed.
    int placeInQueue = -1;
};

/// A collider that is a single convex piece.
class ConvexCollider : public Collider {
public:
    Vec3 center{0};  ///< In the object's own space, as are the measures.

    /// Placed as seen from `origin`.
    virtual Convex Shape(Vec3 origin) const = 0;

    Bounds WorldBounds() const override;
    void VisitPieces(const Bounds&, Vec3 origin, const std::function<void(const Convex&)>& visit) const override;
    std::optional<Hit> Raycast(Ray ray, float distance) override;

protected:
    explicit ConvexCollider(Vec3 center) : center(center) {}
};

class BoxCollider : public ConvexCollider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : ConvexCollider(center), size(size) {}

    Vec3 size;

    Convex Shape(Vec3 origin) const override;
    std::optional<Hit> Raycast(Ray ray, float distance) override;
};

class SphereCollider : public ConvexCollider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : ConvexCollider(center), radius(radius) {}

    float radius;

    Convex Shape(Vec3 origin) const override;
};

/// Upright in its object's space.
class CapsuleCollider : public ConvexCollider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : ConvexCollider(center), radius(radius), height(height) {}

    float radius;
    float height;  ///< From tip to tip.

    Convex Shape(Vec3 origin) const override;
};

/// The triangles of a mesh: a shell with nothing inside. The mesh must not change afterwards.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh);
    ~MeshCollider() override;

    Bounds WorldBounds() const override;
    void VisitPieces(const Bounds& region, Vec3 origin, const std::function<void(const Convex&)>& visit) const override;
    std::optional<Hit> Raycast(Ray ray, float distance) override;

private:
    /// Built when something first comes near: for a big map, all of them would take longer than the rest of loading.
    MeshTree& Tree() const;

    std::shared_ptr<const Mesh> mesh;
    mutable std::unique_ptr<MeshTree> tree;
};
