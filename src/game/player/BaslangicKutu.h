#pragma once

#include "engine/physics/TriggerListener.h"

namespace Kestro::Game {

class DeathControlPanel;

/// The start box ("başlangıç kutusu"): every attempt begins at its pose. Of several, the newest is the one that stays.
/// It goes beside a trigger that fills the cell above the floor.
class BaslangicKutu : public TriggerListener {
public:
    Ref<Object> goOk;  ///< The arrow that shows its direction in the editor.

    /// Null when the scene has none.
    static BaslangicKutu* Newest();

    /// Where the player is put.
    Vec3 SpawnPoint() const { return Owner().Position() + Vec3(0, 0.2f, 0); }

    void Start() override;
    /// Another player who turns up here has died, as far as we can tell.
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<DeathControlPanel> deathPanel;  ///< The editor has none.
};

}  // namespace Kestro::Game
