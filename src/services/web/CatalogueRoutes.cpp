/*
 * Serves what players browse and fetch: lists of maps, seasons, ghosts, stored files and the
 * server addresses for a match. The map lists and the recent maps share Page, which gives them one
 * reply format and adds the current attendance to what the store knows. The wildcard parts of a
 * path arrive in call.arguments in their order. Requests that cannot be served end in an
 * HttpError, and Match also counts a play.
 */
#include "engine/data/Numbers.h"
#include "engine/data/Record.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

// Caps both the limit of a list and the number of recent names that are looked up.
constexpr std::size_t maxPageSize = 100;
constexpr std::size_t maxRecentsBytes = 32 << 10;

// Text that is no whole number and negative numbers both end in a 400, so callers never pass a
// negative start or limit to the store.
int Count(const std::string& text) {
    const auto number = ParseInt(text);
    if (!number || *number < 0) throw HttpError(400, "The start and the limit must be whole numbers");
    return *number;
}

Response Page(const Call& call, const std::string& type, const std::vector<StoredMap>& maps) {
    Json::Array entries;
    for (const StoredMap& map : maps)
        entries.push_back(Json::Members{{"name", map.name},
                                        {"nick", map.nick},
                                        {"id", map.id},
                                        {"version", map.version},
                                        {"seasonname", map.season},
                                        {"online", call.attendance.Of(map.name)},
                                        {"featured", map.featured},
                                        {"seasonidx", map.seasonIndex},
                                        {"seasonactive", map.seasonActive}});
    return JsonReply({{"data", std::move(entries)}, {"type", type}, {"res", "success"}});
}

/// `stars` is one for the start index, with one before it where the list takes a season or a search term.
void AddList(WebSite& site, const std::string& type, const std::string& stars, MapList list) {
    site.Get("/maps/" + type + stars, [=](const Call& call) {
        // A limit that is too high is cut, not refused: 250 becomes 100, while 20 stays 20 and 0
        // is let through.
        const int limit = std::min<int>(Count(call.request.Query()["limit"]), maxPageSize);
        // With one star, front and back are the same argument: /maps/new/20 passes "20" as the
        // argument and 20 as the start. With two, /maps/season/S1/0 passes "S1" and 0.
        return Page(call, type, call.store.ListMaps(list, call.arguments.front(), Count(call.arguments.back()), limit));
    });
}

Response Recents(const Call& call) {
    if (call.request.body.size() > maxRecentsBytes) throw HttpError(413, "The list of recent maps is too long");
    std::vector<std::string> names;
    try {
        // The form field holds JSON text of its own, with the names under "list_recents". A
        // JsonError on the way is the sender's mistake and so becomes a 400.
        Records::Read(Json::Parse(call.request.PostedForm()["recents"]).At("list_recents"), names);
    } catch (const JsonError&) {
        throw HttpError(400, "The list of recent maps is malformed");
    }
    // The minimum is needed because resize would otherwise pad a short list with empty names.
    // Three names stay three, and 150 become 100.
    names.resize(std::min(names.size(), maxPageSize));

    std::vector<StoredMap> maps;
    // The reply keeps the order of the request. Names without a map are left out silently, and a
    // name sent twice appears twice.
    for (const std::string& name : names)
        if (auto map = call.store.FindMap(name)) maps.push_back(std::move(*map));
    return Page(call, "recents", maps);
}

Response Match(const Call& call) {
    const auto map = call.store.FindMap(call.arguments[0]);
    if (!map) throw HttpError(404, "There is no such map");
    // The play is counted when the addresses are handed out, whether or not the player then joins
    // the room.
    call.store.CountPlay(*map);
    return JsonReply({{"result", Json::Members{{"type", "room"},
                                               {"map", map->name},
                                               {"online", call.attendance.Of(map->name)},
                                               {"servername", serverName},
                                               {"ipport", call.AddressOf(call.settings.ports.room)},
                                               {"chatipport", call.AddressOf(call.settings.ports.chat)}}}});
}

Response Seasons(const Call& call) {
    Json::Array seasons;
    // The name serves as both "_id" and "seasonname"; the title is not sent here.
    for (const StoredSeason& season : call.store.Seasons())
        seasons.push_back(Json::Members{{"_id", season.name}, {"seasonname", season.name}, {"active", season.active}});
    return JsonReply({{"seasons", std::move(seasons)}, {"res", "success"}});
}

Response Ghosts(const Call& call) {
    Json::Array ghosts, nicks;
    for (const StoredGhost& ghost : call.store.Ghosts(call.arguments[0])) {
        // The time and the number of samples go out as strings, not as JSON numbers.
        ghosts.push_back(Json::Members{{"id", ghost.id},
                                       {"nick", ghost.nick},
                                       {"mapid", ghost.mapId},
                                       {"type", ghost.type},
                                       {"time", std::to_string(ghost.seconds)},
                                       {"len", std::to_string(ghost.samples)},
                                       {"version", ghost.version},
                                       {"filename", ghost.id + ".json"}});
        // Each nick is listed once, in the order of first appearance. The linear search stays
        // cheap because a map keeps only its newest ghosts.
        if (std::ranges::count(nicks, Json(ghost.nick)) == 0) nicks.push_back(ghost.nick);
    }
    return JsonReply({{"res", "success"}, {"ghosts", std::move(ghosts)}, {"nicks", std::move(nicks)}});
}

Response File(const Call& call) {
    auto bytes = call.store.File(call.arguments[0]);
    if (!bytes) throw HttpError(404, "There is no such file");
    // The type follows the ending of the requested name. Whatever does not end in .jpg is sent as
    // JSON, which suits the two kinds of file that the store gives out.
    return {std::move(*bytes), 200, call.arguments[0].ends_with(".jpg") ? "image/jpeg" : "application/json"};
}

Response MapByName(const Call& call) {
    const auto map = call.store.FindMap(call.arguments[0]);
    if (!map) throw HttpError(404, "There is no such map");
    // The map document is sent as a string inside the reply, so the receiver has to parse it a
    // second time.
    return JsonReply({{"res", "success"}, {"map", map->name}, {"data", call.store.File(map->id + ".json").value()}});
}

}  // namespace

void AddCatalogueRoutes(WebSite& site) {
    AddList(site, "featured", "/*", MapList::Featured);
    AddList(site, "popular", "/*", MapList::Popular);
    AddList(site, "new", "/*", MapList::New);
    AddList(site, "explore", "/*", MapList::Explore);
    AddList(site, "season", "/*/*", MapList::Season);
    AddList(site, "search", "/*/*", MapList::Search);
    site.Post("/maps/recents", Recents);
    site.Get("/match/*", Match);
    site.Get("/seasons", Seasons);
    site.Get("/ghosts/*", Ghosts);
    site.Get("/files/*", File);
    site.Get("/map/*", MapByName);
}

}  // namespace Services
