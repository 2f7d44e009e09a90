#include "game/player/PlayerController.h"

#include "game/player/Skins.h"

void PlayerHandSkin::SetRandomSkin() { handMesh->material = handMats[SkinIndex(Prefs->ServerNick(), handMats.size())]; }
