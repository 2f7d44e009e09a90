/*
 * Holds scene builders by name and at most one pending request. Load only records the name;
 * ApplyPendingLoad later clears the world and runs the builder, so the scene that asks is not torn
 * down under its own call.
 */
#include "engine/core/SceneList.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/World.h"

namespace {

struct State {
    std::map<std::string, std::function<void()>> builders;
    std::string active;
    std::optional<std::string> pending;
};

ProcessWide<State> scenes;

}  // namespace

void SceneList::Add(std::string name, std::function<void()> build) {
    scenes->builders[std::move(name)] = std::move(build);
}

void SceneList::Load(const std::string& name) {
    if (scenes->builders.contains(name))
        scenes->pending = name;
    else
        Log::Error("The scene '{}' is not in this build", name);
}

const std::string& SceneList::ActiveName() { return scenes->active; }

std::vector<std::string> SceneList::Names() {
    std::vector<std::string> names;
    for (const auto& [name, build] : scenes->builders) names.push_back(name);
    return names;
}

bool SceneList::ApplyPendingLoad() {
    // Emptied before the builder runs, so that a Load made by the builder survives until the next
    // call.
    const auto name = std::exchange(scenes->pending, {});
    if (!name) return false;
    World::Get().Clear(false);
    scenes->active = *name;
    Guarded([&] { World::Get().Assemble(scenes->builders[*name]); });
    return true;
}
