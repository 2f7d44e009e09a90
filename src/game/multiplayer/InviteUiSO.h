#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// The room code shown to the player and sent with the statistics. `noCode` until a room has one.
class InviteUiSO : public StateAsset {
public:
    static constexpr const char* noCode = "---";

    std::string roomcode = noCode;  ///< Of the room in play, once the service has named it.
};
