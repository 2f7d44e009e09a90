/*
 * Makes the player a child of the platform whose trigger he enters, and keeps a table of
 * platforms, shared by all instances, that is filled on start and tidied on destruction.
 */
#include "game/player/PlatformCatcher.h"

#include "engine/core/Search.h"

namespace Kestro::Game {

void PlatformCatcher::Start() { (*platforms)[Owner().name] = Owner(); }

void PlatformCatcher::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == "Player") other.Owner().SetParent(&Owner());
}

void PlatformCatcher::OnTriggerExit(Collider& other) {
    Object& player = other.Owner();
    // If another platform has taken him over by now, leaving this one must not detach him.
    if (player.Tag() != "Player" || player.Parent() != &Owner()) return;

    // Where two platforms meet, he may have stood in both volumes.
    Object* carrier = nullptr;
    for (PlatformCatcher* catcher : FindAll<PlatformCatcher>())
        if (catcher->Contains(player)) carrier = &catcher->Owner();
    player.SetParent(carrier);
}

void PlatformCatcher::OnDestroy() {
    const auto entry = platforms->find(Owner().name);
    // A later platform of the same name may have replaced this entry, and it must then stay.
    if (entry != platforms->end() && entry->second.Get() == &Owner()) platforms->erase(entry);
}

}  // namespace Kestro::Game
