#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// A scene of the build bears its member's name.
enum class SceneName {
    InitScene,
    LoginScene,
    MenuScene,
    GameScene,
    TestAdsScene,
    BuildScene,
    DemoHome,
    MaxSampleScene
};

std::string NameOf(SceneName scene);

/// Every scene change goes through here.
class SceneLoader : public StateAsset {
public:
    /// Replaces the current scene at the end of the frame.
    static void Load(SceneName name);
    /// The same: scenes are built from code, so there is nothing to read in the background.
    static void LoadAsync(SceneName name) { Load(name); }

    static bool IsActive(SceneName name);

    // For buttons.
    static void LoadMenuScene() { Load(SceneName::MenuScene); }
    static void LoadTestAdsScene() { Load(SceneName::TestAdsScene); }
    static void LoadMaxSampleScene() { Load(SceneName::MaxSampleScene); }
};
