/*
 * Builds the pass for the sky round an eye at the origin: a dome, a sun and four belts of clouds.
 * The meshes are made at the first call and shared by later ones; the clouds' matrices and the
 * sun's direction are worked out each time. Clouds are placed by a formula from a running index
 * and the time, so their pattern stays the same without any state kept between frames.
 */
#include "engine/render/Sky.h"

#include <algorithm>

#include "engine/render/Frustum.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PassBuilder.h"

namespace {

// The dome lies wholly in the fog, which gives it its colours; the clouds lie partly in it.
constexpr float domeRadius = 100;
// The sun, at 25, lies before the haze and keeps its own colours.
constexpr float hazeStart = 30, hazeEnd = 90;
constexpr float sunDistance = 25;
// A full turn takes 1440 seconds.
constexpr float driftDegreesPerSecond = 0.25f;

struct CloudBelt {
    int count;
    float elevation, elevationSpread;  ///< Degrees above the horizon.
    float distance, size;
};

constexpr CloudBelt belts[]{
    {7, 27, 16, 36, 1.5f}, {11, 9, 8, 47, 1.7f}, {12, -12, 8, 58, 2.1f}, {8, -38, 22, 54, 2.4f}};

SharedMesh Dome() {
    const auto ball = MeshBuilder().Sphere({}, domeRadius, 40).Build()->GetData();
    // Reversing the indices flips the winding of each triangle, so that the ball shows its faces
    // to an eye inside it.
    return Mesh::Make(ball->vertices, {ball->indices.rbegin(), ball->indices.rend()});
}

/// A disc that faces the eye along z, with a halo that fades out.
SharedMesh Sun() {
    constexpr int sides = 24;
    const std::pair<float, Color> rings[]{{0, Color::Hex(0xFFFFFF)},
                                          {1.4f, Color::Hex(0xFFFBE0)},
                                          {1.55f, Color::Hex(0xFFF3B8).WithAlpha(0.55f)},
                                          {2.8f, Color::Hex(0xFFF8D8).WithAlpha(0.18f)},
                                          {6, Color::Hex(0xFFFFFF).WithAlpha(0)}};
    std::vector<Vertex> vertices;
    std::vector<Mesh::Index> indices;
    for (const auto& [radius, color] : rings)
        for (int side = 0; side < sides; ++side) {
            // The last side wraps round to the first of its ring: in the second ring, side 23 is
            // vertex 47 and its next is 24.
            const int here = std::ssize(vertices), next = here - side + (side + 1) % sides;
            const float angle = glm::radians(360.f * side / sides);
            vertices.push_back(
                {{radius * std::cos(angle), radius * std::sin(angle), sunDistance}, -Axis::forward, {}, color});
            // The centre has no ring within it to join to. The others form two triangles per side
            // with the ring before, `sides` vertices back.
            if (radius == 0) continue;
            for (const int corner : {here, here - sides, next - sides, here, next - sides, next})
                indices.push_back(corner);
        }
    return Mesh::Make(std::move(vertices), std::move(indices));
}

/// Round, so that nobody tries to land on it. Lit by its vertices' colours alone, so that it stays white on the side
/// away from the sun.
SharedMesh Cloud() {
    MeshBuilder puffs;
    // The first three numbers are the centre of a puff, the last its radius.
    for (const Vec4& puff : {Vec4(-0.3f, 0.3f, 0, 1.4f), Vec4(1.1f, 0.1f, -0.3f, 1.1f), Vec4(-1.7f, 0, -0.2f, 0.9f),
                             Vec4(2.2f, -0.1f, 0.1f, 0.7f)})
        puffs.Sphere(puff, puff.w, 12);
    const auto shape = puffs.Build()->GetData();

    std::vector<Vertex> vertices = shape->vertices;
    for (Vertex& vertex : vertices) {
        float& height = vertex.position.y;
        // Taken from the height before the underside is flattened below. From about 0.57 up there
        // is no tint, and from about -0.86 down it is full.
        vertex.color = Color().Mixed(Color::Hex(0xCFE3FA), std::clamp(0.4f - 0.7f * height, 0.f, 1.f));
        if (height < 0) height *= 0.45f;
    }
    return Mesh::Make(std::move(vertices), shape->indices);
}

/// From -0.5 to 0.5, evenly spread and without an evident pattern.
float Scatter(int index, float step) { return glm::fract(index * step) - 0.5f; }

}  // namespace

Pass SkyPass(const Atmosphere& atmosphere, Quat eyeRotation, float fieldOfView, float aspect, double seconds) {
    static const SharedMesh dome = Dome(), sun = Sun(), cloud = Cloud();
    static const SharedMaterial unlit = Material::Unlit();
    static const Material halo{.blend = Material::Blend::SeeThrough, .lit = false, .twoSided = true};

    PassBuilder builder({}, eyeRotation);
    const Frustum frustum({}, eyeRotation, fieldOfView, aspect, domeRadius);
    // Wrapped while still a double, so that the drift stays smooth as a float however long the
    // program runs.
    const float drift = std::fmod(seconds * driftDegreesPerSecond, 360);
    int index = 0;
    for (const CloudBelt& belt : belts)
        for (int i = 0; i < belt.count; ++i, ++index) {
            // Strays at most 0.35 of the spacing either way, so neighbours in a belt keep at least
            // 0.3 of it between their centres.
            const float bearing = drift + (i + 0.7f * Scatter(index, 0.755f)) * 360 / belt.count;
            const float elevation = belt.elevation + belt.elevationSpread * Scatter(index, 0.618f);
            const float size = belt.size * (1 + 0.7f * Scatter(index, 0.414f));
            const Vec3 position = Euler(-elevation, bearing, 0) * Axis::forward * belt.distance;
            // The puffs reach about 2.9 from the middle of an unscaled cloud, so this sphere
            // encloses it at any turn.
            if (!frustum.Sees(position, 4 * size)) continue;
            Mat4 matrix = glm::mat4_cast(Yaw(bearing + 180 * (index % 2) + 70 * Scatter(index, 0.325f))) * size;
            // Also puts the corner element back to 1, which the multiplication by `size` had
            // scaled.
            matrix[3] = Vec4(position, 1);
            builder.Add(*cloud, *unlit, matrix);
        }
    builder.Add(*dome, *unlit, Mat4(1));
    // Turning is enough, since the disc's vertices already lie at the sun's distance along z.
    builder.Add(*sun, halo, glm::mat4_cast(LookRotation(atmosphere.toSun)));

    Pass pass = builder.Finish(fieldOfView, aspect, 5, 2 * domeRadius);
    pass.fogStart = hazeStart;
    pass.fogEnd = hazeEnd;
    return pass;
}
