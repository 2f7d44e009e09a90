/*
 * Runs the web, room and chat servers over one store and one attendance count, with the
 * connections of all three drawing on the same admission. The initialiser list binds the ports;
 * the constructor body then seeds the store if asked and hands each server its site, so that the
 * web site can be told the real port numbers.
 */
#include "services/LocalServices.h"

#include <unistd.h>

#include <cstdlib>

#include "services/rooms/ChatServer.h"
#include "services/rooms/RoomServer.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

constexpr std::size_t maxUploadBytes = 24 << 20;

std::string MachineName() {
    char name[256]{};
    gethostname(name, sizeof name - 1);
    return name;
}

}  // namespace

LocalServices::LocalServices(Settings settings)
    : address(settings.address),
      store(settings.data),
      web(address, settings.ports.web, maxUploadBytes, admission),
      room(address, settings.ports.room, SocketSession::maxPacketBytes, admission),
      chat(address, settings.ports.chat, SocketSession::maxPacketBytes, admission) {
    if (!settings.starterCourses.empty()) store.Seed(settings.starterCourses);
    // Puts the bound ports in place of any 0, before settings is moved into the web site.
    settings.ports = BoundPorts();
    const SessionLimits sessions = settings.sessions;
    web.Serve(std::make_unique<WebSite>(std::move(settings), store, attendance));
    room.Serve(std::make_unique<RoomServer>(sessions, store, attendance));
    chat.Serve(std::make_unique<ChatServer>(sessions));
}

std::string LocalServices::Url() const {
    if (address == "0.0.0.0" || address == "::") return fmt::format("http://{}:{}", MachineName(), web.Port());
    // Brackets keep the colons of an IPv6 address apart from the port's.
    if (address.find(':') != address.npos) return fmt::format("http://[{}]:{}", address, web.Port());
    return fmt::format("http://{}:{}", address, web.Port());
}

std::string AdminTokenFromEnvironment() {
    const char* token = std::getenv("STRIDEFALL_ADMIN_TOKEN");
    return token ? token : "";
}

}  // namespace Services
