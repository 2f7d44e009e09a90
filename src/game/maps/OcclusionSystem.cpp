/*
 * Shows objects for a while after a random ray hits them and switches off the renderers of the
 * rest. Each frame first casts the rays, which refill the timers, and then applies the timers, so
 * an object shows in the very frame it is hit.
 */
#include "game/maps/OcclusionSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Search.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Kestro::Game::Occlusion {

namespace {
constexpr int mostSweeps = 25;  ///< In a frame.
}

void OcclusionSystem::Start() { After(0.1, &OcclusionSystem::Register); }

void OcclusionSystem::Register() {
    for (Object* object : FindAllWithTag("Buildable"))
        if (Renderer* renderer = object->Get<Renderer>()) objs[object] = {renderer};
}

void OcclusionSystem::Update() {
    std::erase_if(objs, [](const auto& entry) { return !entry.second.rend; });

    // A sweep that finds something hidden suggests that the view has changed, so another follows
    // at once, until one finds nothing new.
    for (int sweep = 0; sweep < mostSweeps; ++sweep) {
        const int newlySeen = Sweep();
        if (newlySeen == 0) break;
        Log::Info("{}", newlySeen);
        if (sweep > 0) Log::Warning("boost: {}", sweep);
    }

    for (auto& [object, data] : objs) {
        const bool shown = data.displayTime > 0;
        if (shown) data.displayTime -= Time::Delta();
        data.rend->SetEnabled(shown);
    }
}

int OcclusionSystem::Sweep() {
    int newlySeen = 0;
    // 1500 gives 150 rays a sweep, so at most 3750 a frame.
    for (int cast = 0; cast < rayAmount / 10.0; ++cast) {
        const Vec2 point{Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)};
        const std::optional<Hit> hit = Physics::Raycast(cam->ViewportRay(point), rayDist);
        if (!hit) continue;
        if (const auto found = objs.find(&hit->collider->Owner()); found != objs.end())
            newlySeen += std::exchange(found->second.displayTime, stayTime) < 0;
    }
    return newlySeen;
}

}  // namespace Kestro::Game::Occlusion
