#pragma once

#include <chrono>
#include <functional>

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "services/http/HttpServer.h"

namespace Services {

/// 0 stands for any free port.
struct Ports {
    int web = 0;
    int room = 0;
    int chat = 0;
};

/// What each of the room and chat servers lets its clients hold. An Engine.IO session outlives the requests that
/// opened it, so sessions are shared out apart from connections, in the same way.
struct SessionLimits {
    std::size_t total = 4000;
    /// A network of IPv6 addresses counts as one. At `total`, one address could keep everyone else out.
    std::size_t perAddress = total / 4;
    /// A connection that has been in no namespace for this long is closed, however faithfully it answers pings.
    std::chrono::milliseconds connectTimeout{45'000};
};

/// How the services run: where they keep their data and listen, and what the program that hosts them adds.
struct Settings {
    Path data;
    Path starterCourses;  ///< Fill a store that has no maps.
    std::string address = "127.0.0.1";
    Ports ports;
    std::string adminToken;  ///< While it is empty, nobody is an administrator.
    SessionLimits sessions;

    /// Gives fields that replace those of the configuration document. Called on the web thread.
    std::function<Json()> configuration;
    /// Sees each web request first, on the web thread, and gives true when it has taken it over.
    std::function<bool(const Request&, const Respond&)> intercept;
};

}  // namespace Services
