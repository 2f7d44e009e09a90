#pragma once

#include "game/multiplayer/InviteUiSO.h"

class InviteFriendSO : public StateAsset {
public:
    std::string joinCode = InviteUiSO::noCode;  ///< The room code that an invitation shares.
};
