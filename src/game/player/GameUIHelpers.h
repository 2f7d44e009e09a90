#pragma once

#include "engine/core/Object.h"

/// Opens the game's settings. Its buttons carry the Escape key.
class GameUIHelpers : public Component {
public:
    Ref<Object> goSetingsCanvas;

    void ToggleSettings() { goSetingsCanvas->SetActive(!goSetingsCanvas->IsActive()); }
};
