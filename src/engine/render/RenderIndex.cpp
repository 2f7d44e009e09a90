/*
 * Keeps renderers in a hash map of grid cells and finds those that a frustum may see. Touch only
 * queues a renderer, and Visible files the queue before it searches, so many moves between two
 * searches cost one filing. Each renderer's `place` remembers its slots in the queue and in its
 * cell, so Remove needs no search. What is held, too large or at no finite place goes into
 * `oversized`.
 */
#include "engine/render/RenderIndex.h"

#include "engine/core/ProcessWide.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float cellSize = 24;
// Half the diagonal of a cube is 0.866 of its side, so a sphere of this radius encloses the cell.
constexpr float cellRadius = cellSize * 0.87f;
constexpr float largestRadius = cellSize / 2;
constexpr int keyBits = 21;
// 1048575, so that cells from minus to plus this number fit into 21 bits with their sign.
constexpr float lastCell = (1 << (keyBits - 1)) - 1;

}  // namespace

RenderIndex& RenderIndex::Get() {
    static ProcessWide<RenderIndex> index;
    return *index;
}

glm::ivec3 RenderIndex::CellAt(Vec3 point) { return glm::clamp(glm::floor(point / cellSize), -lastCell, lastCell); }

RenderIndex::Key RenderIndex::KeyOf(glm::ivec3 cell) {
    // Cuts off the upper sign bits: -1 becomes 2097151. Three such fields fill 63 bits, and no two
    // cells share a key.
    constexpr Key mask = (Key{1} << keyBits) - 1;
    return (cell.x & mask) << 2 * keyBits | (cell.y & mask) << keyBits | (cell.z & mask);
}

void RenderIndex::Touch(Renderer& renderer) {
    if (renderer.place.pendingSlot >= 0) return;
    renderer.place.pendingSlot = std::ssize(pending);
    pending.push_back(&renderer);
}

void RenderIndex::Remove(Renderer& renderer) {
    // The slot is emptied, not erased, since the others in the queue are known by their positions.
    if (const int slot = std::exchange(renderer.place.pendingSlot, -1); slot >= 0) pending[slot] = nullptr;
    Unfile(renderer);
}

void RenderIndex::Unfile(Renderer& renderer) {
    Cell* cell = std::exchange(renderer.place.cell, nullptr);
    if (!cell) return;
    // The last entry fills the gap, and its renderer must learn the new slot.
    Entry& vacated = cell->entries[renderer.place.slot] = cell->entries.back();
    vacated.renderer->place.slot = renderer.place.slot;
    cell->entries.pop_back();
    // The key is copied because the original dies with the cell during the erasure.
    if (cell->entries.empty() && cell != &oversized) cells.erase(Key{cell->key});
}

void RenderIndex::File(Renderer& renderer) {
    const Object& object = renderer.Owner();
    const Bounds local = renderer.LocalBounds();
    const Entry entry{object.ToWorld(local.Center()), glm::length(local.Extent() * object.Scale()) / 2, &renderer};

    Cell* cell = &oversized;
    // What is in a moving hand is drawn a little behind its object, and must not flicker for it.
    if (!renderer.held && entry.radius <= largestRadius && IsFinite(entry.center)) {
        const glm::ivec3 at = CellAt(entry.center);
        const Key key = KeyOf(at);
        cell = renderer.place.cell && renderer.place.cell != &oversized && renderer.place.cell->key == key
                   ? renderer.place.cell
                   : &cells[key];
        cell->key = key;
        cell->center = (Vec3(at) + 0.5f) * cellSize;
        // Never shrinks while the cell lives. Too large a value only costs needless tests.
        cell->overhang = std::max(cell->overhang, entry.radius);
    }

    if (cell != renderer.place.cell) {
        Unfile(renderer);
        // The pointer survives later insertions, since an unordered_map does not move its elements
        // when it grows.
        renderer.place.cell = cell;
        renderer.place.slot = std::ssize(cell->entries);
        cell->entries.emplace_back();
    }
    cell->entries[renderer.place.slot] = entry;
}

std::vector<Renderer*> RenderIndex::Visible(const Frustum& frustum) {
    for (Renderer* renderer : pending) {
        if (!renderer) continue;
        renderer->place.pendingSlot = -1;
        File(*renderer);
    }
    pending.clear();

    std::vector<Renderer*> visible;
    for (const Entry& entry : oversized.entries)
        if (entry.renderer->held || frustum.Sees(entry.center, entry.radius)) visible.push_back(entry.renderer);

    const auto search = [&](const Cell& cell) {
        if (!frustum.Sees(cell.center, cellRadius + cell.overhang)) return;
        for (const Entry& entry : cell.entries)
            if (frustum.Sees(entry.center, entry.radius)) visible.push_back(entry.renderer);
    };

    // Whichever is fewer: the cells that hold something, or those within reach.
    const Bounds reach = frustum.Reach();
    // Widened because a renderer can reach into view from a centre outside it, by at most this
    // radius.
    const glm::ivec3 from = CellAt(reach.min - largestRadius), to = CellAt(reach.max + largestRadius);
    if (const Vec3 span(to - from + 1); cells.size() < span.x * span.y * span.z) {
        for (const auto& [key, cell] : cells) search(cell);
        return visible;
    }
    for (glm::ivec3 at = from; at.x <= to.x; ++at.x)
        for (at.y = from.y; at.y <= to.y; ++at.y)
            for (at.z = from.z; at.z <= to.z; ++at.z) {
                // Spares a lookup. The cell's own overhang is not known yet, so the largest
                // possible one stands in.
                if (!frustum.Sees((Vec3(at) + 0.5f) * cellSize, cellRadius + largestRadius)) continue;
                if (const auto found = cells.find(KeyOf(at)); found != cells.end()) search(found->second);
            }
    return visible;
}
