#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

/// Items kept in order of serial in one flat list. Serials start at 1 and only grow, so an item usually joins at the
/// end. Taking one out leaves a gap, so that a pass or a loop can go on while its handlers add and take; the gaps are
/// closed once they outnumber the items. Either holds its place by serial, and so meets what is added after it.
template <class Handle>
class Roster {
public:
    struct Entry {
        std::uint64_t serial;
        Handle item;  // Empty in a gap.
    };

    /// What a loop sees: a copy, since the loop's body may move the list.
    struct Seen {
        std::uint64_t serial;
        decltype(std::to_address(std::declval<const Handle&>())) item;
    };

    /// Holds its place by serial, as the passes do, so that a loop's body may add and take too. It steps on in place
    /// until the list moves, and then finds its serial again.
    class Iterator {
    public:
        explicit Iterator(const Roster& roster) : roster(&roster) {
            Find();
            Settle();
        }
        Seen operator*() const { return {serial, std::to_address(at->item)}; }
        Iterator& operator++() {
            moves == roster->moves ? void(++at) : Find();
            Settle();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return at == end; }

    private:
        void Find() {
            const std::vector<Entry>& entries = roster->entries;
            at = entries.data() + (std::ranges::upper_bound(entries, serial, {}, &Entry::serial) - entries.begin());
            end = entries.data() + entries.size();
            moves = roster->moves;
        }
        void Settle() {
            while (at != end && !at->item) ++at;
            if (at != end) serial = at->serial;
        }

        const Roster* roster;
        const Entry* at = nullptr;
        const Entry* end = nullptr;
        std::uint64_t serial = 0;
        std::uint64_t moves = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    bool empty() const { return live == 0; }
    std::size_t size() const { return live; }

    /// Does nothing when the serial is already there.
    void Add(std::uint64_t serial, Handle item) {
        ++moves;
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
        return TakeAt(static_cast<std::size_t>(at - entries.begin()));
    }

    /// Empty when there is none.
    Handle TakeFirst() { return head < entries.size() ? TakeAt(head) : Handle{}; }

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

    Handle TakeAt(std::size_t at) {
        Handle item = std::exchange(entries[at].item, Handle{});
        --live;
        if (at == head)
            while (head < entries.size() && !entries[head].item) ++head;
        if (entries.size() - live > live + 16) Close();
        return item;
    }

    void Close() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
        head = 0;
        ++moves;
        // The blocks of a whole map pass through some rosters at once; the room they took goes back when they leave.
        if (entries.size() < entries.capacity() / 4) entries.shrink_to_fit();
    }

    std::vector<Entry> entries;
    std::size_t live = 0;
    /// The first item, or the end when there is none: everything before it is a gap.
    std::size_t head = 0;
    /// Counts what may move an entry or fill a gap, after which a loop finds its place again. Taking leaves a gap
    /// in place.
    std::uint64_t moves = 0;
};
