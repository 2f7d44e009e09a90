/*
 * Adds each part's mesh to the pass, turned about its joint and shifted by the common offset
 * before the object's matrix applies.
 */
#include "engine/render/JointedRenderer.h"

#include "engine/render/PassBuilder.h"

void JointedRenderer::Draw(PassBuilder& pass) {
    if (!material) return;
    const Mat4 figure = Owner().DrawnMatrix();
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        Mat4 pose = glm::mat4_cast(part.rotation);
        pose[3] = Vec4(part.joint + offset, 1);
        pass.Add(*part.mesh, *material, figure * pose, color);
    }
}
