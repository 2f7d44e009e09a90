/*
 * Collects instances and turns them into a pass of batches, each a run of instances with the same
 * mesh and material. Finish must list the opaque ones first, since ListOpaque sizes the instance
 * array to its own items and ListSeeThrough appends to it. Only pointers to meshes and materials
 * are held, so these must outlive the pass.
 */
#include "engine/render/PassBuilder.h"

#include <algorithm>
#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

void PassBuilder::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color) {
    if (mesh.IndexCount() == 0) return;
    Instance instance{glm::mat4x3(matrix), color * material.color};
    // Positions are relative to the eye, which is why the view in Finish only rotates. Far from
    // the world's origin this keeps floats precise.
    instance.matrix[3] -= eye;
    const float depth = glm::dot(instance.matrix * Vec4(mesh.bounds.Center(), 1), forward);
    (material.blend == Material::Blend::Opaque ? opaque : seeThrough).push_back({&mesh, &material, instance, depth});
}

Pass PassBuilder::Finish(float fieldOfView, float aspect, float nearPlane, float farPlane) const {
    Pass pass;
    pass.viewProjection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
                          glm::mat4_cast(glm::conjugate(rotation));
    pass.instances.reserve(opaque.size() + seeThrough.size());
    ListOpaque(pass);
    ListSeeThrough(pass);
    return pass;
}

void PassBuilder::ListOpaque(Pass& pass) const {
    // Items find their batch through an open-addressed table: with thousands of them a frame, sorting is felt.
    constexpr int vacant = -1;
    // The table has more than twice as many slots as items, 2048 for 1000, so a probe always meets
    // a vacant one.
    std::vector<int> table(std::bit_ceil(opaque.size() * 2 + 1), vacant), batchOf;
    std::vector<Batch> batches;
    std::vector<std::pair<float, int>> byDepth;
    batchOf.reserve(opaque.size());
    for (const Item& item : opaque) {
        const auto key = std::bit_cast<std::uintptr_t>(item.mesh) + 31 * std::bit_cast<std::uintptr_t>(item.material);
        // The high bits of the product are used because aligned pointers have much the same low
        // bits.
        std::size_t slot = key * 0x9E3779B97F4A7C15u >> 32;
        for (;; ++slot) {
            // Masking is written back to `slot`, so the probe wraps round and table[slot] is still
            // this batch after the loop.
            int& index = table[slot &= table.size() - 1];
            if (index == vacant) {
                index = std::ssize(batches);
                batches.push_back({item.mesh, item.material, 0, 0});
                // A batch is sorted by the depth of its first item.
                byDepth.emplace_back(item.depth, index);
            }
            if (batches[index].mesh == item.mesh && batches[index].material == item.material) break;
        }
        batchOf.push_back(table[slot]);
        ++batches[table[slot]].count;
    }

    int next = 0;
    // Counts of 3, 2 and 4 give starts of 0, 3 and 5.
    for (Batch& batch : batches) batch.first = std::exchange(next, next + batch.count);
    std::ranges::sort(byDepth, {}, &std::pair<float, int>::first);
    pass.opaque.reserve(batches.size());
    for (const auto& [depth, index] : byDepth) pass.opaque.push_back(batches[index]);

    pass.instances.resize(opaque.size());
    // Here `first` moves along as a write position; the pass already has its copies with the true
    // starts.
    for (std::size_t i = 0; i < opaque.size(); ++i) pass.instances[batches[batchOf[i]].first++] = opaque[i].instance;
}

void PassBuilder::ListSeeThrough(Pass& pass) const {
    std::vector<std::pair<float, int>> order;
    order.reserve(seeThrough.size());
    // Negated, so that the furthest is blended first; equal depths keep the order of adding.
    for (const Item& item : seeThrough) order.emplace_back(-item.depth, std::ssize(order));
    std::ranges::sort(order);

    std::vector<Batch>& batches = pass.seeThrough;
    for (const auto& [nearness, index] : order) {
        const Item& item = seeThrough[index];
        // Only neighbours in depth order may share a batch: A, B, A makes three.
        if (batches.empty() || batches.back().mesh != item.mesh || batches.back().material != item.material)
            batches.push_back({item.mesh, item.material, static_cast<int>(pass.instances.size()), 0});
        ++batches.back().count;
        pass.instances.push_back(item.instance);
    }
}
