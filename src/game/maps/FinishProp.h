#pragma once

#include "engine/core/Component.h"

/// Marks a finish block, so that the editor can tell whether the map has one.
class FinishProp : public Component {};
