/*
 * Keeps colliders in a sparse hash of cubic cells and hands a search those whose bounds meet its
 * region. Changes only enter a queue, which the next Visit files before it looks, so several moves
 * between two searches cost one filing. Filing, unfiling and searching all derive a collider's
 * cells from its filedAs bounds, which therefore must stay as they are from File until Unfile.
 * Colliders that would fill too many cells go to one oversized list instead.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessWide.h"
#include "engine/physics/Convex.h"

namespace {

using Cell = glm::ivec3;

// Three indices of 21 bits take 63 of a key's 64 bits. Clamped to 1048575 either way, an index
// fits its signed field, even after the 1 that CellRange may take off.
constexpr int bitsPerAxis = 21;
constexpr float lastCell = (1 << (bitsPerAxis - 1)) - 1;  ///< Whatever lies farther out shares it.
constexpr double mostCellsPerCollider = 512;

/// Cells begin half a metre off the whole metres, where the faces of blocks lie, so that a block fills one cell.
constexpr float offset = 0.5f;

float InCells(float coordinate) {
    // The clamp comes before the conversion to int, which would be undefined for a float out of
    // range.
    return std::fmax(std::fmin((coordinate - offset) / ColliderGrid::cellSize, lastCell), -lastCell);
}

Cell Floor(Vec3 point) { return {glm::floor(glm::vec3(InCells(point.x), InCells(point.y), InCells(point.z)))}; }
Cell Ceil(Vec3 point) { return {glm::ceil(glm::vec3(InCells(point.x), InCells(point.y), InCells(point.z)))}; }

std::uint64_t KeyOf(Cell cell) {
    // The mask keeps a negative index from spilling into the other axes: -1 becomes 2097151.
    const auto bits = [](int index) { return static_cast<std::uint64_t>(index) & ((1 << bitsPerAxis) - 1); };
    return bits(cell.x) << 2 * bitsPerAxis | bits(cell.y) << bitsPerAxis | bits(cell.z);
}

struct CellRange {
    /// Where a collider is filed: one that ends on a border is not filed in the cell beyond it.
    static CellRange Filed(const Bounds& bounds) {
        const Cell first = Floor(bounds.min);
        // Bounds from 0.5 to 6.5 become 0 to 1 in cells and fill cell 0 alone. Flat bounds at 6.5
        // would end in cell 0 but begin in cell 1, so the max keeps the range from being empty.
        return {first, glm::max(first, Ceil(bounds.max) - 1)};
    }

    /// Where a search looks: also in the cells of those that only touch the region from below.
    static CellRange Searched(const Bounds& region) { return {Ceil(region.min) - 1, Floor(region.max)}; }

    // Counted in double, because the product for huge bounds would overflow an int.
    double Count() const { return (last.x - first.x + 1.0) * (last.y - first.y + 1.0) * (last.z - first.z + 1.0); }

    template <class Action>
    void ForEachKey(Action act) const {
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                for (int z = first.z; z <= last.z; ++z) act(KeyOf({x, y, z}));
    }

    Cell first, last;
};

}  // namespace

ColliderGrid& ColliderGrid::Get() {
    static ProcessWide<ColliderGrid> grid;
    return *grid;
}

void ColliderGrid::Update(Collider& collider) {
    if (collider.placeInQueue >= 0) return;
    collider.placeInQueue = static_cast<int>(queue.size());
    queue.push_back(&collider);
}

void ColliderGrid::Remove(Collider& collider) {
    Unfile(collider);
    if (collider.placeInQueue < 0) return;
    // The last entry takes the freed place. When the collider is itself the last, this writes to
    // its own placeInQueue, so the reset to -1 has to come at the end.
    queue.back()->placeInQueue = collider.placeInQueue;
    queue[collider.placeInQueue] = queue.back();
    queue.pop_back();
    collider.placeInQueue = -1;
}

void ColliderGrid::Visit(const Bounds& region, const Visitor& visit) {
    FileQueued();
    for (Collider* collider : oversized)
        if (Intersect(collider->filedAs, region)) visit(*collider, collider->filedAs);

    // Of the cells that a collider shares with the search, only the lowest reports it.
    const CellRange range = CellRange::Searched(region);
    // If a collider fills cells 0 to 2 along an axis and the search covers 1 to 4, only cell 1
    // passes the key test.
    const auto search = [&](std::uint64_t key, const Shelf& shelf) {
        for (Collider* collider : shelf)
            if (const Bounds& bounds = collider->filedAs;
                Intersect(bounds, region) && KeyOf(glm::max(Floor(bounds.min), range.first)) == key)
                visit(*collider, bounds);
    };
    // For a large region it is cheaper to walk the occupied cells than to look up each key. The
    // key test still lets each collider through once.
    if (range.Count() > mostCellsPerCollider) {
        for (const auto& [key, shelf] : cells) search(key, shelf);
        return;
    }
    range.ForEachKey([&](std::uint64_t key) {
        if (const auto cell = cells.find(key); cell != cells.end()) search(key, cell->second);
    });
}

void ColliderGrid::FileQueued() {
    for (Collider* collider : queue) {
        collider->placeInQueue = -1;
        // Unfile needs the old filedAs to find the old cells, so it must run before File
        // overwrites it.
        Unfile(*collider);
        File(*collider);
    }
    queue.clear();
}

void ColliderGrid::File(Collider& collider) {
    collider.filed = true;
    const CellRange range = CellRange::Filed(collider.filedAs = collider.WorldBounds());
    // The limit equals a cube of 8 by 8 by 8 cells, 48 metres wide when it lies on the cell
    // borders.
    if (range.Count() > mostCellsPerCollider) return oversized.push_back(&collider);
    range.ForEachKey([&](std::uint64_t key) { cells[key].push_back(&collider); });
}

void ColliderGrid::Unfile(Collider& collider) {
    if (!std::exchange(collider.filed, false)) return;
    const CellRange range = CellRange::Filed(collider.filedAs);
    const auto takeFrom = [&](Shelf& shelf) {
        *std::ranges::find(shelf, &collider) = shelf.back();
        shelf.pop_back();
    };
    if (range.Count() > mostCellsPerCollider) return takeFrom(oversized);
    range.ForEachKey([&](std::uint64_t key) {
        const auto cell = cells.find(key);
        takeFrom(cell->second);
        // Dropping empty cells keeps the full walk in Visit down to cells that hold something.
        if (cell->second.empty()) cells.erase(cell);
    });
}
