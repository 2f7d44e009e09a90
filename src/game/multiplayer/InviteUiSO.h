#pragma once

#include <string>

#include "engine/core/StateAsset.h"

class InviteUiSO : public StateAsset {
public:
    static constexpr const char* noCode = "---";

    std::string roomcode = noCode;  ///< Of the room in play, once the service has named it.
};
