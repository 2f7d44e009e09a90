#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/KeyedHash.h"
#include "engine/core/Math.h"

class Frustum;
class Renderer;

/// Files the enabled renderers in a grid, so that a frame costs what is near the camera and not what exists.
class RenderIndex {
    struct Cell;

public:
    /// Where a renderer is filed.
    struct Place {
        Cell* cell = nullptr;
        int slot = 0;
        int pendingSlot = -1;
    };

    static RenderIndex& Get();

    /// Has it filed afresh before the next search.
    void Touch(Renderer& renderer);
    void Remove(Renderer& renderer);

    std::vector<Renderer*> Visible(const Frustum& frustum);

private:
    using Key = std::uint64_t;

    struct Entry {
        Vec3 center;
        float radius;
        Renderer* renderer;
    };

    /// Holds the renderers whose centres lie in one cube of the grid.
    struct Cell {
        Key key = 0;
        Vec3 center;
        float overhang = 0;  ///< The largest radius among them.
        std::vector<Entry> entries;
    };

    static glm::ivec3 CellAt(Vec3 point);
    static Key KeyOf(glm::ivec3 cell);

    void File(Renderer& renderer);
    void Unfile(Renderer& renderer);

    std::unordered_map<Key, Cell, KeyedHash> cells;  ///< A map chooses its cells.
    Cell oversized;                                  ///< What is too large for the grid.
    std::vector<Renderer*> pending;
};
