#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Services {

/// How many players each room holds: written by the room server, read by the catalogue on another thread.
class Attendance {
public:
    void Set(const std::string& room, int players) {
        const std::scoped_lock lock(mutex);
        if (players > 0)
            counts[room] = players;
        else
            counts.erase(room);
    }

    int Of(const std::string& room) const {
        const std::scoped_lock lock(mutex);
        const auto found = counts.find(room);
        return found == counts.end() ? 0 : found->second;
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
};

}  // namespace Services
