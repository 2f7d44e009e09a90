#pragma once

#include "services/Settings.h"
#include "services/rooms/Attendance.h"
#include "services/store/Store.h"

namespace Services {

/// The web, room and chat services, each on a port and a thread of its own, for as long as this lives.
class LocalServices {
public:
    /// They are listening when this returns. Throws when a port or the data folder cannot be had.
    explicit LocalServices(Settings settings);

    /// What to give to `stridefall --services`.
    std::string Url() const;
    Ports BoundPorts() const { return {web.Port(), room.Port(), chat.Port()}; }

private:
    std::string address;
    Store store;
    Attendance attendance;
    Admission admission;
    HttpServer web, room, chat;
};

/// The value of STRIDEFALL_ADMIN_TOKEN.
std::string AdminTokenFromEnvironment();

}  // namespace Services
