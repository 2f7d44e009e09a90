#pragma once

#include <map>
#include <string>

#include "engine/core/ProcessWide.h"
#include "engine/physics/TriggerListener.h"

namespace Kestro::Game {

/// Goes on the moving part of a platform, beside a trigger over its deck. While the player is in that trigger he is a
/// child of this object, and so rides along.
class PlatformCatcher : public TriggerListener {
public:
    /// The scene's moving platforms, by the name that each had when it started.
    static inline ProcessWide<std::map<std::string, Ref<Object>>> platforms;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;
};

}  // namespace Kestro::Game
