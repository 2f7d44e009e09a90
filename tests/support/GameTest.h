#pragma once

#include "support/EngineTest.h"
#include "support/GameHarness.h"

using GameTest = HarnessTest<GameHarness>;
