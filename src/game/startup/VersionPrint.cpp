/*
 * Waits for the build number, then shows the full version text.
 */
#include "game/startup/VersionPrint.h"

#include "game/startup/BuildNumberInfo.h"

Routine VersionPrint::Print() {
    co_await BuildNumberInfo::getBuildNumberInfo();
    vText->text = BuildNumberInfo::VersionFullInfo();
}
