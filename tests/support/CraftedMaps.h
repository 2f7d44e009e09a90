#pragma once

#include <bit>
#include <cmath>
#include <unordered_map>

#include "game/maps/MapData.h"

/// Maps made to slow the loader down, and maps of as many blocks that ask the same work of it honestly.
namespace CraftedMaps {

/// Blocks at x = y = 0 whose z, all between -1 and 1, were chosen so that a table of block places that hashed with a
/// fixed multiply of their bits would file every one of them in a single run of slots.
/// Every block shows all its faces.
inline MapData OneRunOfSlots(int blocks) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
    constexpr std::uint64_t inverse = [] {
        std::uint64_t inverse = multiplier;  // Right in the lowest 3 bits; each step doubles that.
        for (int step = 0; step < 5; ++step) inverse *= 2 - multiplier * inverse;
        return inverse;
    }();
    static_assert(multiplier * inverse == 1);

    MapData map;
    // With x and y zero, that hash was the bits of z times the multiplier, and only its top bits picked the slot.
    for (std::uint64_t hash = 1; std::ssize(map.data) < blocks; ++hash)
        if (const double z = std::bit_cast<double>(hash * inverse); std::abs(z) < 1 && z != 0)
            map.data.push_back({0, 0, z, 0});
    map.spawn.y = 2;
    return map;
}

/// As many blocks as above, where they were, but at evenly spaced z.
inline MapData Spread(int blocks) {
    MapData map;
    for (int k = 1; k <= blocks; ++k) map.data.push_back({0, 0, k / (blocks + 1.0), 0});
    map.spawn.y = 2;
    return map;
}

/// A square floor of about this many blocks.
inline MapData Slab(int blocks) {
    const int side = static_cast<int>(std::sqrt(blocks));
    MapData map;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) map.data.push_back({x - side / 2.0, 0, z - side / 2.0, 0});
    map.spawn.y = 1;
    return map;
}

/// Cells of a grid, as many as a standard table ends with buckets for, whose keys, packed 21 bits an axis as x, y, z,
/// all fall into one bucket of that table when it hashes a key as itself. All are at 0 or above.
inline std::vector<glm::ivec3> CellsInOneBucket(std::size_t atLeast) {
    // It has a prime number of buckets, and grows when it would hold more keys than buckets.
    std::unordered_map<std::uint64_t, int> table;
    for (std::uint64_t key = 0; table.size() < atLeast || table.size() < table.bucket_count(); ++key) table[key];
    const std::uint64_t buckets = table.bucket_count();
    std::vector<glm::ivec3> cells;
    for (int i = 0; std::ssize(cells) < std::ssize(table); ++i) {
        const int x = i % 256, y = i / 256;
        const auto rest = (std::uint64_t(x) << 42 | std::uint64_t(y) << 21) % buckets;
        cells.emplace_back(x, y, (buckets - rest) % buckets);
    }
    return cells;
}

}  // namespace CraftedMaps
