#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/KeyedHash.h"
#include "engine/physics/Collider.h"

/// Finds the enabled colliders by place. Adding or moving one only queues it; the next query files it.
class ColliderGrid {
public:
    static constexpr float cellSize = 6;  ///< Metres: a little over a chunk of blocks.

    /// It must not add, move or remove a collider.
    using Visitor = std::function<void(Collider&, const Bounds&)>;

    static ColliderGrid& Get();

    void Update(Collider& collider);
    void Remove(Collider& collider);

    /// Visits once each collider whose bounds reach into `region`.
    void Visit(const Bounds& region, const Visitor& visit);

private:
    /// A filed collider keeps the bounds that it was filed with, so a shelf holds only the colliders: an editor's map
    /// has a collider for every block.
    using Shelf = std::vector<Collider*>;

    void FileQueued();
    void File(Collider& collider);
    void Unfile(Collider& collider);

    std::unordered_map<std::uint64_t, Shelf, KeyedHash> cells;  ///< A map chooses its cells.
    Shelf oversized;  ///< Those that would fill too many cells; every query looks at them.
    std::vector<Collider*> queue;
};
