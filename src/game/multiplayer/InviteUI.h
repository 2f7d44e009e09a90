#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessWide.h"

/// Shows the code of the current room, and joins another room by its code.
class InviteUI : public Component {
public:
    // The current room. JoinSetup writes them; both are empty outside any room.
    static inline ProcessWide<std::string> ServerName;
    static inline ProcessWide<std::string> RoomName;
};
