#pragma once

#include <functional>
#include <string>
#include <vector>

/// The scenes of the build. A scene is a function that creates its objects.
namespace SceneList {

void Add(std::string name, std::function<void()> build);

/// Replaces the current scene at the end of the frame; the last request of a frame wins. A name that is not in the
/// build is logged as an error and changes nothing.
void Load(const std::string& name);

const std::string& ActiveName();
std::vector<std::string> Names();

/// The engine's own. Whether a scene was loaded.
bool ApplyPendingLoad();

}  // namespace SceneList
