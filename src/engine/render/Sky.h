#pragma once

#include "engine/render/SceneView.h"

/// The dome, the sun and the drifting clouds, all too far away ever to come nearer.
Pass SkyPass(const Atmosphere& atmosphere, Quat eyeRotation, float fieldOfView, float aspect, double seconds);
