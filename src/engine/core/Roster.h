#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

/// Items kept in order of serial in one flat list. Serials only grow, so an item usually joins at the end. Taking
/// one out leaves a gap, so that a pass can go on while its handlers add and take; the gaps are closed once they
/// outnumber the items.
template <class Handle>
class Roster {
public:
    struct Entry {
        std::uint64_t serial;
        Handle item;  // Empty in a gap.
    };

    class Iterator {
    public:
        Iterator(const Entry* at, const Entry* end) : at(at), end(end) { Skip(); }
        const Entry& operator*() const { return *at; }
        Iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void Skip() {
            while (at != end && !at->item) ++at;
        }
        const Entry* at;
        const Entry* end;
    };

    Iterator begin() const { return {entries.data() + head, entries.data() + entries.size()}; }
    Iterator end() const { return {entries.data() + entries.size(), entries.data() + entries.size()}; }
    bool empty() const { return live == 0; }
    std::size_t size() const { return live; }

    /// Does nothing when the serial is already there.
    void Add(std::uint64_t serial, Handle item) {
        if (entries.empty() || entries.back().serial < serial) {
            entries.push_back({serial, std::move(item)});
            ++live;
            return;
        }
        const auto at = Find(serial);
        const auto index = static_cast<std::size_t>(at - entries.begin());
        if (at != entries.end() && at->serial == serial) {
            if (at->item) return;
            at->item = std::move(item);
        } else if (at != entries.begin() && !at[-1].item) {  // A gap on either side keeps the order.
            at[-1] = {serial, std::move(item)};
            head = std::min(head, index - 1);
        } else if (at != entries.end() && !at->item) {
            *at = {serial, std::move(item)};
        } else {
            entries.insert(at, {serial, std::move(item)});
        }
        head = std::min(head, index);
        ++live;
    }

    /// Empty when the serial is not there.
    Handle Take(std::uint64_t serial) {
        const auto at = Find(serial);
        if (at == entries.end() || at->serial != serial || !at->item) return {};
        Handle item = std::exchange(at->item, Handle{});
        --live;
        if (at - entries.begin() == static_cast<std::ptrdiff_t>(head))
            while (head < entries.size() && !entries[head].item) ++head;
        if (entries.size() - live > live + 16) Close();
        return item;
    }

    Handle TakeFirst() {
        const Entry& first = *begin();
        return Take(first.serial);
    }

    /// The first item after `serial`, for passes that hold their place by serial; `place` remembers where it was,
    /// so that the next step seldom has to search.
    const Entry* After(std::uint64_t serial, std::size_t& place) const {
        std::size_t at = place + 1;
        if (place >= entries.size() || entries[place].serial != serial)
            at = std::ranges::upper_bound(entries, serial, {}, &Entry::serial) - entries.begin();
        while (at < entries.size() && !entries[at].item) ++at;
        place = at;
        return at < entries.size() ? &entries[at] : nullptr;
    }

private:
    typename std::vector<Entry>::iterator Find(std::uint64_t serial) {
        return std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
    }

    void Close() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
        head = 0;
        // The blocks of a whole map pass through some rosters at once; the room they took goes back when they leave.
        if (entries.size() < entries.capacity() / 4) entries.shrink_to_fit();
    }

    std::vector<Entry> entries;
    std::size_t live = 0;
    /// Everything before it is a gap.
    std::size_t head = 0;
};
