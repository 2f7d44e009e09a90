/*
 * Draws four 64-bit keys on the first call, each from two draws, and returns those same keys
 * thereafter.
 */
#include "engine/core/KeyedHash.h"

#include <random>

namespace KeyedHashDetail {

const Keys& DrawnKeys() {
    static const Keys keys = [] {
        std::random_device source;
        Keys drawn;
        for (std::uint64_t& word : drawn.word) word = std::uint64_t{source()} << 32 | source();
        return drawn;
    }();
    return keys;
}

}  // namespace KeyedHashDetail
