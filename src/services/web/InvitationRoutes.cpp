/*
 * Turns a room into a code that can be passed on, and a code back into the room with its server
 * addresses. An invitation link carries such a code: the browser that opens it gets a small page,
 * and OpenedLinks remembers the code until the game asks for it at /invite/check. Room codes come
 * from the store, whereas opened links live in memory only and are gone after a restart.
 */
#include "engine/data/Numbers.h"
#include "services/RandomId.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::minutes invitationLifetime{10};

// This is a fmt::format string whose {} takes the code, so any other brace added to the page must
// be doubled.
constexpr const char* invitationPage = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Stridefall Invite</title>
<body style="font-family: sans-serif; text-align: center; margin-top: 20vh">
<h1>You have been invited to a room</h1>
<p>Switch to Stridefall to accept, or join with the code</p>
<h1>{}</h1>
)";

Response CodeForRoom(const Call& call) {
    const auto map = call.store.FindMap(call.arguments[1]);
    // The path is /code/, then the server, then the map. Another server's name is answered just
    // like an unknown map.
    if (!map || call.arguments[0] != serverName) return JsonReply({{"error", "room-not-found"}});
    return JsonReply(
        {{"res", "success"},
         {"doc", Json::Members{{"_id", call.store.RoomCode(*map)}, {"room", map->name}, {"server", serverName}}}});
}

Response RoomForCode(const Call& call) {
    // Text that is no number is looked up as code 0, and a failed look-up gets the same answer as
    // any unknown code.
    const int code = ParseInt(call.arguments[0]).value_or(0);
    const auto map = call.store.FindMapByCode(code);
    if (!map) return JsonReply({{"error", "room-not-found"}});
    return JsonReply({{"res", "success"},
                      {"doc", Json::Members{{"_id", code},
                                            {"room", map->name},
                                            {"server", serverName},
                                            {"ipport", call.AddressOf(call.settings.ports.room)},
                                            {"chatipport", call.AddressOf(call.settings.ports.chat)},
                                            {"mapid", map->id},
                                            {"mapver", map->version},
                                            {"mapname", map->name},
                                            {"nick", map->nick},
                                            {"featured", map->featured}}}});
}

/// The browser that opens a link and the game that asks for it have only their address in common.
class OpenedLinks {
public:
    Response Open(const Call& call) {
        const int code = ParseInt(call.arguments[0]).value_or(0);
        // The code is checked before anything is stored, so a link that leads nowhere does not
        // displace a good one from the same address.
        if (!call.store.FindMapByCode(code)) throw HttpError(404, "This invitation leads to no room");
        ForgetOld();
        // There is one entry for each address. Opening another link replaces the earlier one and
        // starts its ten minutes again, under a new id.
        byAddress[call.request.clientAddress] = {RandomId(), code, Clock::now()};
        return {fmt::format(invitationPage, code), 200, "text/html; charset=utf-8"};
    }

    // Asking does not use up the link: repeated calls give the same "sid" until the entry expires
    // or is replaced.
    Response Pending(const Call& call) {
        ForgetOld();
        const auto found = byAddress.find(call.request.clientAddress);
        if (found == byAddress.end()) return JsonReply({{"res", "none"}});
        const Link& link = found->second;
        return JsonReply(
            {{"res", "success"}, {"doc", Json::Members{{"sid", link.id}, {"code", std::to_string(link.code)}}}});
    }

private:
    struct Link {
        std::string id;
        int code;
        Clock::time_point opened;
    };

    void ForgetOld() {
        // The steady clock keeps the age right when the system time is changed. Clearing out on
        // both Open and Pending stops entries from piling up for addresses that never ask again.
        std::erase_if(byAddress,
                      [](const auto& entry) { return Clock::now() - entry.second.opened > invitationLifetime; });
    }

    std::map<std::string, Link> byAddress;
};

}  // namespace

void AddInvitationRoutes(WebSite& site) {
    site.Get("/code/*/*", CodeForRoom);
    site.Get("/room/*", RoomForCode);
    site.Get("/room/", [](const Call&) { return JsonReply({{"error", "enter-a-room-code"}}); });

    // Both handlers share this one object and keep it alive; with one object each, Pending would
    // never see what Open has stored.
    const auto links = std::make_shared<OpenedLinks>();
    site.Get("/invite/check", [links](const Call& call) { return links->Pending(call); });
    site.Get("/invite/*", [links](const Call& call) { return links->Open(call); });
}

}  // namespace Services
