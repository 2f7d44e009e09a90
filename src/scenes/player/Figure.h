#pragma once

#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"

/// The blocky runner that stands for another player or a ghost.
struct Figure {
    static constexpr float height = 1.7f;

    Object& model;
    MeshRenderer& body;  ///< Its material is the skin.
    Animator& animator;  ///< Heeds "isRunning" and "speed", which is 7.5 times the way covered in this frame.
};

/// What floats over a figure's head.
struct FigureTag {
    /// Nearer than this many metres the tag shrinks, so that a runner close by is not hidden behind his own name.
    static constexpr float fullSizeFrom = 4;

    Object& group;  ///< Has to be turned toward the camera.
    WorldLabel& nick;
    WorldLabel& level;
    SpriteRenderer& badge;
};

// `feet` is the height of the soles above the parent's origin. The figure looks along z.
Figure BuildFigure(Object& parent, float feet = 0);
/// The same as its wearer sees it when he looks down.
Figure BuildOwnFigure(Object& parent, float feet);
FigureTag BuildFigureTag(Object& parent, float feet = 0);

/// The player's own arm, which swings as the camera travels. Its material is the skin.
MeshRenderer& BuildHand(Object& camera);

/// They fit both the figure and the hand. A nick picks its skin by position, so the list must not change.
const std::vector<SharedMaterial>& RunnerSkins();
