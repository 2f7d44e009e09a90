#pragma once

class Camera;

/// For the first scene: without a graphics card, smooth edges would cost more than all the rest of the picture.
void BuildQualitySetUp();

/// For a scene that shows a map: a slow machine sees less far and runs faster, and a fast one keeps its full view.
/// Below `lowestRate` frames a second it gives up distance.
void BuildViewDistanceStepper(const Camera& camera, float lowestRate = 40);
