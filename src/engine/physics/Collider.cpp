/*
 * Gives each kind of collider its world bounds, its convex pieces and its answer to a ray, and
 * keeps the grid informed as colliders are enabled, moved or disabled. Shapes are worked out
 * afresh from the object's pose on each call and placed relative to the caller's origin. Boxes and
 * meshes take the ray into their own space; the other shapes sweep a point along it.
 */
#include "engine/physics/Collider.h"

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletVectors.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Convex.h"
#include "engine/physics/MeshTree.h"

namespace {

/// As Object::ToWorld, but subtracting first, which keeps the small digits.
Vec3 SeenFrom(Vec3 origin, const Object& object, Vec3 localPoint) {
    // At 10,000 metres neighbouring floats lie about a millimetre apart, so the two large
    // positions must cancel before the small offset is added.
    return object.Position() - origin + object.Rotation() * (object.Scale() * localPoint);
}

Hit HitOn(Collider& collider, Ray ray, float distance, Vec3 localNormal) {
    const Object& object = collider.Owner();
    // Normals divide by the scale where points multiply, or uneven scaling would tilt them off the
    // surface: under scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
    return {&collider, ray.At(distance), Normalized(object.Rotation() * (localNormal / object.Scale())), distance};
}

template <class Transform>
Bounds Mapped(const Bounds& box, Transform transform) {
    const Vec3 first = transform(box.min);
    Bounds mapped{first, first};
    for (int i = 1; i < 8; ++i) {
        // Each bit of `i` picks the minimum or maximum on one axis, so 5 means maximum x, minimum
        // y, maximum z. Rotation can make any of the eight corners the outermost.
        const Vec3 corner = transform(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)));
        mapped = mapped.Joined({corner, corner});
    }
    return mapped;
}

}  // namespace

bool Collider::IsPartOf(const Object& whole) const {
    for (const Object* object = &Owner(); object; object = object->Parent())
        if (object == &whole) return true;
    return false;
}

void Collider::OnEnable() { ColliderGrid::Get().Update(*this); }
void Collider::OnMoved() { ColliderGrid::Get().Update(*this); }
void Collider::OnDisable() { ColliderGrid::Get().Remove(*this); }

// Seen from the world's origin, relative coordinates are world coordinates.
Bounds ConvexCollider::WorldBounds() const { return Shape(Vec3(0)).Extent(); }

void ConvexCollider::VisitPieces(const Bounds&, Vec3 origin, const std::function<void(const Convex&)>& visit) const {
    visit(Shape(origin));
}

std::optional<Hit> ConvexCollider::Raycast(Ray ray, float distance) {
    // The ray is a sphere of radius zero that starts at the origin, with the shape placed as seen
    // from there.
    const Convex tip = Convex::Sphere(Vec3(0), 0), shape = Shape(ray.origin);
    // A ray that starts inside hits nothing, as with a box.
    if (Touches(tip, shape)) return {};
    const auto impact = Sweep(tip, ray.direction, distance, shape);
    if (!impact) return {};
    return Hit{this, ray.At(impact->distance), impact->normal, impact->distance};
}

Convex BoxCollider::Shape(Vec3 origin) const {
    const Object& object = Owner();
    const Vec3 extent = size * object.Scale();
    const glm::mat3 axes = glm::mat3_cast(object.Rotation());
    Convex box{{SeenFrom(origin, object, center - size * 0.5f)}, 1};
    // Starts from the minimum corner and doubles the set once per axis, each time copying what is
    // there shifted by one edge: 1, 2, 4, then 8 corners.
    for (int axis = 0; axis < 3; ++axis, box.count *= 2)
        for (int i = 0; i < box.count; ++i) box.corners[box.count + i] = box.corners[i] + axes[axis] * extent[axis];
    return box;
}

std::optional<Hit> BoxCollider::Raycast(Ray ray, float distance) {
    // In the object's space, shifted by the centre, the box is aligned with the axes and centred
    // on zero, as the test below needs.
    const btVector3 from = ToBullet(Owner().ToLocal(ray.origin) - center);
    const btVector3 to = ToBullet(Owner().ToLocal(ray.At(distance)) - center);
    const btVector3 half = ToBullet(size * 0.5f);
    // The share of the ray to search, which the test lowers to the point of entry. Shares survive
    // the change of space, so share times distance is right in the world even under scaling.
    btScalar share = 1;
    btVector3 normal;
    // The normal points into the box, and a ray from inside gets none.
    if (!btRayAabb(from, to, -half, half, share, normal) || normal.isZero()) return {};
    return HitOn(*this, ray, share * distance, -FromBullet(normal));
}

Convex SphereCollider::Shape(Vec3 origin) const {
    // A sphere cannot become an ellipsoid, so the largest scale counts: radius 0.5 under (1, 3, 1)
    // gives 1.5.
    const Vec3 scale = glm::abs(Owner().Scale());
    return Convex::Sphere(SeenFrom(origin, Owner(), center), radius * std::max({scale.x, scale.y, scale.z}));
}

Convex CapsuleCollider::Shape(Vec3 origin) const {
    const Vec3 scale = glm::abs(Owner().Scale());
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    const Vec3 middle = SeenFrom(origin, Owner(), center);
    // The height includes both round caps. Height 2 and radius 0.5 leave 0.5 each way from the
    // middle; a capsule too short for its radius becomes a sphere.
    const Vec3 halfSpine = Owner().Up() * std::max(height * scale.y / 2 - scaledRadius, 0.f);
    return {{middle - halfSpine, middle + halfSpine}, 2, scaledRadius};
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}
// Defined here because destroying the unique_ptr needs the complete MeshTree, which the header
// only declares.
MeshCollider::~MeshCollider() = default;

MeshTree& MeshCollider::Tree() const {
    if (!tree) tree = std::make_unique<MeshTree>(*mesh);
    return *tree;
}

Bounds MeshCollider::WorldBounds() const {
    // Maps the corners of the mesh's box rather than its vertices: quick, though a turned mesh may
    // get a looser box.
    return Mapped(mesh->bounds, [this](Vec3 corner) { return Owner().ToWorld(corner); });
}

void MeshCollider::VisitPieces(const Bounds& region, Vec3 origin,
                               const std::function<void(const Convex&)>& visit) const {
    const Object& object = Owner();
    // Boxing the turned region again can only enlarge it, so no triangle inside is missed, though
    // some outside may be visited.
    const Bounds localRegion = Mapped(region, [&](Vec3 corner) { return object.ToLocal(corner); });
    Tree().VisitTriangles(localRegion, [&](Vec3 a, Vec3 b, Vec3 c) {
        visit({{SeenFrom(origin, object, a), SeenFrom(origin, object, b), SeenFrom(origin, object, c)}, 3});
    });
}

std::optional<Hit> MeshCollider::Raycast(Ray ray, float distance) {
    // The crossing comes back as a share of the segment, which holds in the world as well.
    const auto crossing = Tree().FirstCrossing(Owner().ToLocal(ray.origin), Owner().ToLocal(ray.At(distance)));
    if (!crossing) return {};
    return HitOn(*this, ray, crossing->share * distance, crossing->normal);
}
