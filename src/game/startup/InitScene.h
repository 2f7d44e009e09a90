#pragma once

#include "engine/core/Object.h"
#include "game/catalogue/AdminSO.h"
#include "game/startup/PrefsSO.h"

/// The second scene: it passes on to the login, and leaves the log console behind for those who want it.
class InitScene : public Component {
public:
    Asset<AdminSO> adminSo;
    Asset<PrefsSO> prefsSo;
    Ref<Object> goIngameConsole;  ///< A template.

    void Start() override;
};
