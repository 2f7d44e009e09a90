#pragma once

#include "engine/core/Object.h"

/// The user key and the sign-in report. The deletion screen needs them in its scene.
void BuildAccountServices();

/// A button in `parent`, and the account deletion screen that it opens.
void BuildDeleteAccountButton(Object& parent);
