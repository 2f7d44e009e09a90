#pragma once

#include "engine/core/Object.h"

/// The template of another player's avatar.
Object& BuildRemotePlayerTemplate();
