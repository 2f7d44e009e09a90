#pragma once

#include <cstdint>

/// Hashes keys that a file or a peer chooses, such as the places of a map's blocks. A fixed hash can be inverted, so
/// that a map could choose places that all fall into one run of a table's slots and take minutes to open; this one is
/// keyed by numbers drawn once per process from the system's random source, which no file can know. Safe on any thread.
///
///     std::unordered_map<std::uint64_t, Shelf, KeyedHash> cells;
struct KeyedHash {
    /// Every bit of the result depends on every bit of the three words.
    static std::uint64_t Of(std::uint64_t a, std::uint64_t b, std::uint64_t c);

    std::size_t operator()(std::uint64_t key) const { return Of(key, 0, 0); }
};

namespace KeyedHashDetail {

struct Keys {
    std::uint64_t word[4];
};

const Keys& DrawnKeys();

/// The halves of the full product folded together, so that the high bits of either factor count as well.
inline std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

}  // namespace KeyedHashDetail

inline std::uint64_t KeyedHash::Of(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    using namespace KeyedHashDetail;
    static const Keys& keys = DrawnKeys();
    return Fold(Fold(a ^ keys.word[0], b ^ keys.word[1]) ^ keys.word[2], c ^ keys.word[3]);
}
