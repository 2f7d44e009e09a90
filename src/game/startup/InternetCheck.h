#pragma once

#include "engine/core/Object.h"
#include "game/startup/InternetCheckSO.h"

/// Asks the reachability address again and again, and goes back to the menu when that fails.
class InternetCheck : public Component {
public:
    Asset<InternetCheckSO> so;
    Ref<Object> canvasInternet;

    void Start() override;

private:
    Routine Watch();
    void LoadMenu();
};
