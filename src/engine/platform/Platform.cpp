/*
 * Holds the one pointer through which the static accessors reach the running engine's services.
 * Until MakeCurrent has been called, Get throws.
 */
#include "engine/platform/Platform.h"

#include "engine/core/ProcessWide.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/GameServices.h"

namespace {
// Not owned, so the platform must outlive every use.
ProcessWide<Platform*> current;
}

Platform& Platform::Get() {
    if (!*current) throw std::logic_error("No engine is running");
    return **current;
}

void Platform::MakeCurrent() { current = this; }

Credentials& Credentials::Store() { return *Platform::Get().credentials; }

GameServices& GameServices::Get() { return *Platform::Get().gameServices; }
