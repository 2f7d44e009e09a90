#pragma once

#include "game/player/InputData.h"

/// Flies its object through the map. Forward is always level; height changes only by the up and down buttons.
class BuildSystemCamera : public Component {
public:
    Ref<Kestro::Common::InputSystem::InputData> input;
    float move_speed1 = 5;      ///< Metres a second.
    float move_speed2 = 10;     ///< The same, while run is held.
    float rot_speed = 5;        ///< Degrees per look unit.
    float cam_limitangle = 89;  ///< Degrees of pitch, up or down.

    void Start() override;
    void Update() override;
};
