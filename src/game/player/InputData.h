#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Kestro::Common::InputSystem {

/// What the player asks for in this frame. The InputManager on the same object fills it.
class InputData : public Component {
public:
    bool left = false, right = false, fwd = false, bck = false;
    bool jump = false;
    bool run = false;
    bool up = false, down = false;  ///< For the editor's fly camera.
    float look_x = 0, look_y = 0;
    Vec3 direction{0};  ///< The sum of the held directions; not normalised.

    void ReleaseButtons() { left = right = fwd = bck = jump = run = up = down = false; }

    void ResetInput() {
        ReleaseButtons();
        look_x = look_y = 0;
    }

    /// The direction too, which otherwise lasts until the next frame is read.
    void Clear() {
        ResetInput();
        direction = Vec3(0);
    }
};

}  // namespace Kestro::Common::InputSystem
