/*
 * Looks for a finish in the scene and at the map's test status, shows the matching reminders, and
 * hides itself when neither applies.
 */
#include "game/editor/MissionBox.h"

#include "engine/core/Log.h"
#include "engine/core/Search.h"
#include "game/maps/FinishProp.h"

void MissionBox::Refresh() {
    const auto* finish = FindFirst<FinishProp>();
    const auto& map = ActiveMapSo->activeMapData;
    // A map without data counts as untested.
    const bool notTested = !map || map->testStatus != Kestro::BuildSystem::TypesJson::TestStatus::complete;
    addFinishProp->SetActive(!finish);
    finishMapOnce->SetActive(notTested);
    SetActive(!finish || notTested);
    Log::Info("finish: {}", finish ? finish->Owner().name : "null");
    Log::Info("ActiveMapSo.activeMapData: {}", map ? map->testStatus : "null");
}
