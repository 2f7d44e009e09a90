/*
 * Calls Load on eight shared assets, one after another in the order written. The list is kept by
 * hand, so another asset that must stand before the first scene needs its own line here.
 */
#include "game/startup/RuntimeInit.h"

#include "game/catalogue/AdminSO.h"
#include "game/catalogue/SeasonsSO.h"
#include "game/maps/ActiveMapSO.h"
#include "game/multiplayer/ChatServerSO.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"

void RuntimeInit() {
    using namespace Kestro::SO;
    ApiConfigSO::i.Load();
    GameStateSO::i.Load();
    LastMapSO::i.Load();
    ActiveMapSO::i.Load();
    AdminSO::i.Load();
    ChatServerSO::i.Load();
    GameNetworkSO::i.Load();
    SeasonsSO::i.Load();
}
