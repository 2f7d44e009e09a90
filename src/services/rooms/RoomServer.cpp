/*
 * Keeps the last pose and labels of the players in each room, and sends them out on a timer
 * instead of on arrival. Events update a Player and shorten countdowns; OnTick runs these down and
 * broadcasts what is due, poses before labels. Scores go another way: to the store, and then at
 * once to the room. The rooms map follows the membership kept by the base class, with entries made
 * in OnJoin and dropped in OnLeave.
 */
#include "services/rooms/RoomServer.h"

namespace Services {
namespace {

// The game drops a batch of poses that comes hard on the heels of another, and ignores the labels of a player it has
// no pose for. So poses are repeated, labels follow them, and both are sent in full now and then. All in ticks.
constexpr int poseRepeats = 3;
constexpr int allPosesPeriod = 10;
constexpr int infoDelay = 2;
constexpr int infoPeriod = 30;

constexpr std::size_t labelLength = 40;
constexpr double shortestRunSeconds = 0.1;

}  // namespace

void RoomServer::OnConnect(Client& client) { client.Emit("register", {{"id", client.id}}); }

void RoomServer::OnEvent(Client& client, const std::string& event, const Json& payload) {
    if (event == "joinroom") return OnJoin(client, payload);
    // Before a join, other events are ignored without an error. After one, both lookups below
    // succeed, because OnJoin adds the room and the player and OnLeave takes them out.
    if (client.room.empty()) return;

    Room& room = rooms.at(client.room);
    Player& player = room.players.at(client.id);
    if (event == "move")
        OnMove(room, player, payload);
    else if (event == "playerinfo")
        OnInfo(client, room, player, payload);
    else if (event == "newscore")
        OnScore(client, player, payload);
    else if (event == "chatmessage")
        RelayChatMessage(client, payload);
    else if (event == "chatking" && std::exchange(player.crowned, false))
        Broadcast(client.room, "chatking", {{"newking", Label(payload, "newking", nickLength)}});
}

void RoomServer::OnJoin(Client& client, const Json& payload) {
    Join(client, payload.At("room"));
    Room& room = rooms[client.room];
    room.players[client.id] = {};
    // Zero makes the next tick with two players a full one, so a newcomer also gets the poses of
    // those who stand still.
    room.ticksToAllPoses = 0;
    room.ticksToInfo = infoDelay;
    attendance.Set(client.room, room.players.size());
    // A join counts as one broadcast. The exception closes the session, and the next tick takes
    // the player out again through OnLeave.
    if (!MayBroadcast(client)) throw PacketError("Hopping from room to room");

    client.Emit("connectToRoom", {{"room", client.room}});
    if (Json::Array rows = ScoreRows(client.room); !rows.empty()) client.Emit("scores", {{"scores", std::move(rows)}});
}

void RoomServer::OnLeave(Client& client, const std::string& name) {
    auto& players = rooms.at(name).players;
    players.erase(client.id);
    attendance.Set(name, players.size());
    // After this, `players` refers to nothing and must not be used. The name stays valid, because
    // Leave passes its own copy.
    if (players.empty()) rooms.erase(name);
    Broadcast(name, "leaveroom", {{"id", client.id}});
}

void RoomServer::OnMove(Room& room, Player& player, const Json& payload) {
    // Rebuilt key by key: nothing that a client makes up reaches the others.
    Json::Members pose;
    for (const char* key : {"x", "y", "z", "lx", "ly", "lz", "ry", "rw"})
        if (const Json* number = payload.Find(key)) pose.emplace_back(key, number->AsFloat());
    if (payload.Find("pr")) pose.emplace_back("pr", Label(payload, "pr", 2 * labelLength));

    // SendInfo skips players without a pose, so the first pose brings the next labels forward to
    // two ticks from now at most.
    if (player.pose.IsNull()) room.ticksToInfo = std::min(room.ticksToInfo, infoDelay);
    player.pose = std::move(pose);
    player.poseTicks = poseRepeats;
}

void RoomServer::OnInfo(Client& client, Room& room, Player& player, const Json& payload) {
    const std::string nick = Label(payload, "nick", nickLength);
    const bool isNew = player.info.IsNull();
    player.info = Json::Members{{"nick", nick},
                                {"rank_str", Label(payload, "rank_str", labelLength)},
                                {"rank_id", payload.At("rank_id").AsInt()}};
    room.ticksToInfo = std::min(room.ticksToInfo, infoDelay);
    if (isNew) Broadcast(client.room, "chatinfo", {{"info", nick + " joined"}}, &client);
}

void RoomServer::OnScore(Client& client, Player& player, const Json& payload) {
    const double seconds = payload.At("time").AsDouble();
    const BestTime row{Label(payload, "flag", labelLength), Label(payload, "str_nick", nickLength),
                       Label(payload, "str_time", labelLength), Label(payload, "rank", labelLength)};
    const std::string install = Label(payload, "guid", 2 * labelLength), banner = Label(payload, "nick", labelLength);
    if (seconds < shortestRunSeconds || !MayBroadcast(client)) return;

    // Each counted run sets the flag anew, so a slower run after a record takes away a "chatking"
    // that was not yet used.
    player.crowned = store.AddTime(client.room, install.empty() ? row.nick : install, seconds, row);
    if (player.crowned)
        Broadcast(client.room, "levelcomplete",
                  {{"res", Json::Members{{"nick", banner}, {"time", seconds}, {"score", 0}}}});
    Broadcast(client.room, "scores", {{"scores", ScoreRows(client.room)}});
}

void RoomServer::OnTick() {
    // The base class goes first: it removes closed sessions, and their OnLeave may erase rooms,
    // which must not happen inside the loop below.
    SocketServer::OnTick();
    for (auto& [name, room] : rooms) {
        // With one player the countdowns stand still, so no repeat is used up before somebody is
        // there to see it.
        if (room.players.size() < 2) continue;
        SendPoses(name, room);
        // From infoDelay, 2, the count goes to 1 and then 0, so labels leave on the second tick,
        // after that tick's poses.
        if (--room.ticksToInfo <= 0) SendInfo(name, room);
    }
}

void RoomServer::SendPoses(const std::string& name, Room& room) {
    const bool all = --room.ticksToAllPoses <= 0;
    if (all) room.ticksToAllPoses = allPosesPeriod;

    Json::Members poses;
    for (auto& [id, player] : room.players) {
        // A player who has stopped moving is sent once more, and one with repeats left keeps them.
        // Without a pose poseTicks stays 0, so a null pose never goes out.
        if (all && !player.pose.IsNull()) player.poseTicks = std::max(player.poseTicks, 1);
        if (player.poseTicks == 0) continue;
        --player.poseTicks;
        poses.emplace_back(id, player.pose);
    }
    if (!poses.empty()) Broadcast(name, "playersPos", {{"res", std::move(poses)}});
}

void RoomServer::SendInfo(const std::string& name, Room& room) {
    room.ticksToInfo = infoPeriod;
    Json::Members labels;
    for (const auto& [id, player] : room.players)
        if (!player.pose.IsNull() && !player.info.IsNull()) labels.emplace_back(id, player.info);
    if (!labels.empty()) Broadcast(name, "playersinfo", {{"res", std::move(labels)}});
}

Json::Array RoomServer::ScoreRows(const std::string& room) {
    Json::Array rows;
    for (const BestTime& best : store.BestTimes(room))
        rows.push_back(
            Json::Members{{"flag", best.flag}, {"nick", best.nick}, {"time", best.clock}, {"rank", best.level}});
    return rows;
}

}  // namespace Services
