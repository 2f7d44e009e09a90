#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/player/InputData.h"

namespace Kestro::Common::InputSystem {

/// Turns keys, swipes and the on-screen buttons into the InputData of its object. Nothing gets through while a window
/// is open.
class InputManager : public Component {
public:
    /// At the first movement after each enabling.
    Event<> OnFirstInput;

    /// For the on-screen buttons: "left", "right", "fwd", "bck", "up", "down", "jump" or "run".
    void PointerDown(const std::string& dir);
    void PointerUp(const std::string& dir) { SetButton(dir, false); }

    void ResetInputData() { Record().ResetInput(); }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    InputData& Record() const;
    void TakeHeldKeys();
    void ReadLook(InputData& input) const;
    void SetButton(const std::string& dir, bool held);
    void NoteInput();

    bool firstInput = false;
    bool behindWindow = false;
};

}  // namespace Kestro::Common::InputSystem
