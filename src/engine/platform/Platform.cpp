#include "engine/platform/Platform.h"

#include "engine/core/ProcessWide.h"

namespace {
ProcessWide<Platform*> current;
}

Platform& Platform::Get() {
    if (!*current) throw std::logic_error("No engine is running");
    return **current;
}

void Platform::MakeCurrent() { current = this; }
