#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

/// A vector a word narrower, for a list that every object keeps: a map's block is an object with three components.
/// It holds at most four billion items, and moves them when it grows.
template <class T>
class CompactList {
public:
    CompactList() = default;
    CompactList(const CompactList&) = delete;
    CompactList& operator=(const CompactList&) = delete;
    ~CompactList() {
        std::destroy(begin(), end());
        if (items) std::allocator<T>().deallocate(items, capacity);
    }

    T* begin() const { return items; }
    T* end() const { return items + count; }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    T& back() const { return items[count - 1]; }

    static constexpr std::size_t max_size() { return std::numeric_limits<std::uint32_t>::max(); }

    /// Throws std::length_error past max_size().
    void reserve(std::size_t wanted) {
        if (wanted > max_size()) throw std::length_error("A compact list holds at most four billion items");
        if (wanted > capacity) Move(static_cast<std::uint32_t>(wanted));
    }

    T& emplace_back(T&& item) {
        if (count == capacity)
            reserve(count == max_size() ? max_size() + 1 : std::clamp(2 * size(), std::size_t{1}, max_size()));
        return *std::construct_at(items + count++, std::move(item));
    }

    void erase(T* at) {
        std::move(at + 1, end(), at);
        std::destroy_at(items + --count);
    }

private:
    void Move(std::uint32_t room) {
        T* moved = std::allocator<T>().allocate(room);
        std::uninitialized_move(begin(), end(), moved);
        std::destroy(begin(), end());
        if (items) std::allocator<T>().deallocate(items, capacity);
        items = moved;
        capacity = room;
    }

    T* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
};

static_assert(sizeof(CompactList<int>) + sizeof(void*) == sizeof(std::vector<int>));
