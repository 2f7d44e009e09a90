#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

/// A flat picture in the world, centred on its object. It reads rightly when looked at along the object's forward axis.
class SpriteRenderer : public Renderer {
public:
    /// The picture is fitted into `room`, undistorted.
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 room = Vec2(1)) : sprite(std::move(sprite)), room(room) {}

    Sprite sprite;
    Color color;

    Bounds LocalBounds() const override { return {Vec3(room * -0.5f, 0), Vec3(room * 0.5f, 0)}; }
    void Draw(PassBuilder& pass) override;

protected:
    void DrawAtSize(PassBuilder& pass, Vec2 size);
    Vec2 Room() const { return room; }

private:
    Vec2 room;
    Material material{.blend = Material::Blend::SeeThrough, .lit = false, .twoSided = true};
};
