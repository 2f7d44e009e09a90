#pragma once

#include "engine/core/StateAsset.h"

/// The login's settings, from the remote configuration.
class LoginUISO : public StateAsset {
public:
    bool and_mandatory_login = false;  ///< Decides for both stores.
    bool ios_mandatory_login = false;
    int login_timeout = 0;  ///< Seconds that the sign-in may take.
};
