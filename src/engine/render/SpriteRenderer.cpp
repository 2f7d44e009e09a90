/*
 * Draws a sprite on a shared unit square, stretched to the largest size that fits into `room` in
 * the picture's proportions: 200 by 100 pixels in a room of 1 by 1 give 1 by 0.5.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/PassBuilder.h"

void SpriteRenderer::Draw(PassBuilder& pass) {
    if (!sprite) return;
    const Vec2 pixels(sprite->PixelSize());
    DrawAtSize(pass, pixels * std::min(room.x / pixels.x, room.y / pixels.y));
}

void SpriteRenderer::DrawAtSize(PassBuilder& pass, Vec2 size) {
    static const SharedMesh square =
        MeshBuilder().Face({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}).Build();
    if (material.texture != sprite) material.texture = sprite;
    Mat4 matrix = Owner().DrawnMatrix();
    matrix[0] *= size.x;
    matrix[1] *= size.y;
    pass.Add(*square, material, matrix, color);
}
