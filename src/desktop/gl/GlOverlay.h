#pragma once

#include <map>

#include "desktop/gl/GlProgram.h"
#include "desktop/gl/GlTextures.h"
#include "engine/render/DrawList.h"

/// Draws the widgets' quads.
class GlOverlay {
public:
    void Draw(const DrawList& list, GlTextures& textures);

private:
    /// One shader for each mix of features: in software, every instruction left out is felt.
    const GlProgram& ProgramFor(bool textured, bool shaped);

    std::map<std::pair<bool, bool>, GlProgram> programs;
};
