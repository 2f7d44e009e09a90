#pragma once

#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

/// Shows particles in the world, from the moment it is enabled. They move with the object.
class ParticleRenderer : public Renderer {
public:
    explicit ParticleRenderer(Particles particles = {}) : particles(particles) {}

    Particles particles;

    void OnEnable() override;
    Bounds LocalBounds() const override;
    void Draw(PassBuilder& pass) override;

private:
    double startTime = 0;
};
