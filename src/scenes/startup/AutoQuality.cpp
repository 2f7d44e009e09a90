/*
 * Creates the components that trade picture quality for speed, one for software rendering and one
 * that steps the view distance.
 */
#include "scenes/startup/AutoQuality.h"

#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/startup/Auto_Quality_FPS.h"
#include "game/startup/Lowest_Quality_At_Start.h"

void BuildQualitySetUp() {
    if (Platform::Get().graphics->Facts().software) Object::Create("Quality").Add<Lowest_Quality_At_Start>();
}

void BuildViewDistanceStepper(const Camera& camera, float lowestRate) {
    auto& stepper = Object::Create("ViewDistance").Add<Auto_Quality_FPS>();
    stepper.ShowDebugLog = false;
    stepper.TargetFPS_min = lowestRate;
    // The default of 40 gives a band from 40 to 56.
    stepper.TargetFPS_max = lowestRate * 1.4f;
    stepper.DelayBeforeStarting = 2;
    // Shares of the far plane as it is now, cut to whole numbers: 1000 gives 500, 600, 720, 850
    // and 1000.
    for (const float share : {0.5f, 0.6f, 0.72f, 0.85f, 1.f})
        stepper.cameraFars.push_back(static_cast<int>(camera.farPlane * share));
}
