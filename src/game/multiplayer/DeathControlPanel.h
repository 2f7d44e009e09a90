#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Kestro::Game {

struct DeathControlPanelItem : Component {
    Ref<Text> txt_namedeath;
};

/// The death feed: who has just died or gone back to the start. Its lines are its children, oldest first.
class DeathControlPanel : public Component {
public:
    Ref<Object> panelItem;  ///< The template of a line, kept outside the panel.
    float DestroyTime = 3;  ///< Seconds that a line stays.

    void AddDeath(const std::string& name);
};

}  // namespace Kestro::Game
