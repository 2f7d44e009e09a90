#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/render/RenderIndex.h"

class PassBuilder;

/// Something that cameras see while it is enabled. Out of sight it costs nothing.
class Renderer : public Component {
public:
    /// Drawn over the world and through a lens of its own, so that a first-person hand never cuts into a wall.
    bool held = false;

    /// Holds all that Draw draws, in the object's own space.
    virtual Bounds LocalBounds() const = 0;
    virtual void Draw(PassBuilder& pass) = 0;

    void OnEnable() override { RenderIndex::Get().Touch(*this); }
    void OnMoved() override { RenderIndex::Get().Touch(*this); }
    void OnDisable() override { RenderIndex::Get().Remove(*this); }

protected:
    void BoundsChanged() {
        if (IsActiveAndEnabled()) RenderIndex::Get().Touch(*this);
    }

private:
    friend class RenderIndex;

    RenderIndex::Place place;
};
