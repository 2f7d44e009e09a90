/*
 * Passes its mesh on with its own tint, and reports changed bounds when the mesh is replaced.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/PassBuilder.h"

void MeshRenderer::SetMesh(SharedMesh newMesh) {
    mesh = std::move(newMesh);
    BoundsChanged();
}

void MeshRenderer::Draw(PassBuilder& pass) {
    if (mesh && material) pass.Add(*mesh, *material, Owner().DrawnMatrix(), color);
}
