#pragma once

#include "engine/ui/Widget.h"

/// Turns a waiting icon in steps.
class LoadingRotate : public Component {
public:
    Ref<Widget> loadingIcon;
    float rotateTime = 0;  ///< Seconds between steps.
    float nextAngle = 0;   ///< Degrees a step, anticlockwise.

    void Start() override;
    void Update() override;

private:
    double startTime = 0;
};
