#pragma once

#include "engine/core/Component.h"
#include "engine/core/ProcessWide.h"

/// The hub between the login, the game and the editor.
class MenuScene : public Component {
public:
    static inline ProcessWide<Ref<MenuScene>> i;
    /// Opens the new maps at the next visit; the editor sets it after an upload.
    static inline ProcessWide<bool> showNewMapsList{false};

    void Start() override { i = this; }
    void OnDisable() override { showNewMapsList = false; }
};
