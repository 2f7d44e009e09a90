#pragma once

#include "game/multiplayer/InviteUiSO.h"

/// What an invitation to this player's room carries.
class InviteFriendSO : public StateAsset {
public:
    std::string joinCode = InviteUiSO::noCode;  ///< The room code that an invitation shares.
};
