/*
 * Shows each fleck in the air as a diamond that faces the camera, all of one mesh and material so
 * that they batch. Enabling it again restarts the flight.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PassBuilder.h"

void ParticleRenderer::OnEnable() {
    Renderer::OnEnable();
    startTime = Time::Now();
}

Bounds ParticleRenderer::LocalBounds() const { return {Vec3(-particles.Reach()), Vec3(particles.Reach())}; }

void ParticleRenderer::Draw(PassBuilder& pass) {
    static const SharedMesh fleck =
        MeshBuilder().Face({0, -0.7f, 0}, {-0.7f, 0, 0}, {0, 0.7f, 0}, {0.7f, 0, 0}).Build();
    static const SharedMaterial material = Material::Unlit();

    const Mat4 emitter = Owner().DrawnMatrix();
    for (int i = 0; i < particles.count; ++i) {
        const std::optional<Particle> particle = particles.At(i, Time::Now() - startTime);
        if (!particle) continue;
        // The turn comes first, about the view axis, so the fleck spins without tilting away from
        // the camera.
        const Quat facing = pass.Rotation() * glm::angleAxis(glm::radians(particle->turn), Axis::forward);
        Mat4 matrix = glm::mat4_cast(facing) * particle->size;
        // Only the position goes through the object's matrix: scaling the object spreads the
        // flecks but does not enlarge them.
        matrix[3] = emitter * Vec4(particle->position, 1);
        pass.Add(*fleck, *material, matrix, particle->color);
    }
}
