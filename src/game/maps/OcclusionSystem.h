#pragma once

#include <unordered_map>

#include "engine/core/Component.h"

class Camera;
class Renderer;

namespace Kestro::Game::Occlusion {

/// Hides the "Buildable" objects that no random ray through the camera's view has hit for a while.
/// It knows only those that exist a moment after it starts.
class OcclusionSystem : public Component {
public:
    int rayAmount = 1500;  ///< A sweep casts a tenth of this.
    int rayDist = 300;
    float stayTime = 5;  ///< Seconds that an object stays shown after a hit.
    Ref<Camera> cam;

    void Start() override;
    void Update() override;

private:
    struct OccData {
        Ref<Renderer> rend;
        float displayTime = -1;  ///< Seconds left.
    };

    void Register();
    /// Returns how many hidden objects it found.
    int Sweep();

    std::unordered_map<const Object*, OccData> objs;
};

}  // namespace Kestro::Game::Occlusion
