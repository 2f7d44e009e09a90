/*
 * Keeps this player and the room server in step over one socket. Start creates the socket only
 * when there is a room, and Listen attaches the handlers; each connection then joins the room, and
 * the server's "register" reply supplies the id by which this player's own entries are skipped.
 * Outgoing poses pass through Move, which drops unchanged ones, or MoveForce, which does not.
 * Incoming poses create and steer the avatars in `players`, and the other player events only dress
 * or hide avatars that a pose has already created.
 */
#include "game/multiplayer/GameNetwork.h"

#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Platform.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/analytics/AnalyticsSO.h"
#include "game/multiplayer/ChatEvents.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/multiplayer/GameNetworkTransformUpdate.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/multiplayer/MpCanvas.h"
#include "game/multiplayer/NetworkPlayerMp.h"
#include "game/multiplayer/RoomPayload.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/player/TimeManager.h"
#include "game/startup/AuthSO.h"
#include "game/startup/ConnectionCheck.h"
#include "game/startup/PrefsSO.h"
#include "game/startup/Util.h"

namespace Kestro::Game::Multiplayer {

namespace {

constexpr double repeatPeriod = 15;       ///< Seconds between the signs of life.
constexpr double ratelimit_pos = 0.05;    ///< Seconds. Poses that follow closer than this are dropped.
constexpr double shortestRun = 0.1;       ///< Seconds.
constexpr float smallestChange = 0.001f;  ///< Of a coordinate or a rotation's component, to be worth sending.

/// Position, and the rotation's y and w, as Move last sent them.
ProcessWide<std::array<float, 5>> lastSent;

/// No coordinate of a pose on the wire is exactly 0.
void NudgeOffZero(Object& t) {
    Vec3 position = t.Position();
    for (int axis = 0; axis < 3; ++axis)
        if (position[axis] == 0) position[axis] = 0.001f;
    // This moves the object itself, not just the copy that is sent: (0, 1.2, 4) becomes (0.001,
    // 1.2, 4). A position without zeros is not written back.
    if (position != t.Position()) t.SetPosition(position);
}

// Carries world and local coordinates together with the parent's name, so that ApplyPose can fill
// both targets. Of the rotation, y and w are enough, as Glide::Checked rebuilds an upright one
// from them.
Json PoseOf(const Object& t) {
    const Vec3 world = t.Position(), local = t.LocalPosition();
    return Json::Members{{"x", world.x},
                         {"y", world.y},
                         {"z", world.z},
                         {"lx", local.x},
                         {"ly", local.y},
                         {"lz", local.z},
                         {"ry", t.Rotation().y},
                         {"rw", t.Rotation().w},
                         {"pr", t.Parent() ? t.Parent()->name : NetworkPlayerMp::noParent}};
}

/// A handler whose errors say where they come from.
auto Labelled(const char* label, void (*handler)(const Json&)) {
    // The label is captured as a pointer and must outlive the handler, as a string literal does.
    // Errors other than JsonError pass through.
    return [=](const Json& data) {
        try {
            handler(data);
        } catch (const JsonError& error) {
            Log::Error("{}{}", label, error.what());
        }
    };
}

void OnTrap(const Json& data) {
    Log::Info("trap {} by {}", data.At("trapIdx").AsInt(), RoomPayload::Text(data, "nick"));
}

void OnServerTime(const Json& data) { data.At("time"); }

}  // namespace

// The connection

void GameNetwork::OnEnable() { playerRanksSO->LevelUP.Add(*this, &GameNetwork::On_LevelUP); }

void GameNetwork::Start() {
    // Without a room the socket stays empty, which is what the public senders test before they
    // emit.
    if (!JoinSetup::HasRoom()) return;
    address = "http://" + gameNetworkSo->serverIpport + "/socket.io/";
    socket.emplace(address);
    Listen();
}

void GameNetwork::OnDisable() {
    playerRanksSO->LevelUP.Remove(*this);
    if (socket) socket->Close();
}

void GameNetwork::Listen() {
    socket->onConnected.Add(*this, &GameNetwork::OnConnected);
    socket->onDisconnected.Add([](const std::string& reason) { Log::Info("Disconnected: {}", reason); });
    socket->onError.Add([this](const std::string& error) {
        Log::Warning("Error: {}", error);
        // An error on a live connection is only logged; one that comes while there is no
        // connection also marks the connection step as failed.
        if (!socket->IsConnected()) ConnectionCheck::Report(ConnectionStep::Socket, ConnectionStatus::Fail, error);
    });

    socket->On("register", Bind(*this, &GameNetwork::OnRegister));
    socket->On("register2", [](const Json& data) { Log::Info("register2 {}", data.Text()); });
    socket->On("connectToRoom", Bind(*this, &GameNetwork::OnConnectToRoom));
    socket->On("leaveroom", Bind(*this, &GameNetwork::OnLeaveRoom));
    socket->On("playersPos", Bind(*this, &GameNetwork::OnPlayersPos));
    socket->On("playersinfo", Bind(*this, &GameNetwork::OnPlayersInfo));
    socket->On("levelcomplete", Bind(*this, &GameNetwork::OnLevelComplete));
    socket->On("scores", Bind(*this, &GameNetwork::OnScores));
    socket->On("info", Bind(*this, &GameNetwork::OnInfo));
    socket->On("servertime", Labelled("Network OnServerTime: ", OnServerTime));
    socket->On("trap", Labelled("Network OnTrap: ", OnTrap));
    socket->On("dc", [this](const Json&) { socket->Close(); });
    ChatEvents::Listen(*socket, canvasChat);
}

void GameNetwork::OnConnected() {
    ConnectionCheck::Report(ConnectionStep::Socket, ConnectionStatus::Success);
    // Guarded, so that a failure while the join is put together does not keep the timers below
    // from starting.
    Guarded([this] { SendJoinRoom(); });
    After(0.1, &GameNetwork::SendSaveData);
    // A reconnection joins and saves again but stops here. Otherwise each one would add another
    // pair of repeating timers, and after one reconnection every sign of life would go out twice
    // per period.
    if (std::exchange(irInfoGonder, true)) return;
    Repeat(repeatPeriod, repeatPeriod, &GameNetwork::SendUpdateInfo);
    // Offset from the update above: this one runs at about 1, 16 and 31 s, that one at 15, 30 and
    // 45 s.
    Repeat(1, repeatPeriod, &GameNetwork::SendOnlineCheck);
}

// What is sent

void GameNetwork::SendJoinRoom() {
    const DeviceFacts& device = Platform::Get().device;
    Json join = Json::Members{{"room", gameNetworkSo->serverRoom},
                              {"v", device.appVersion},
                              {"c", gameNetworkSo->coinKontrol},
                              {"socialId", GameServices::Get().LocalUser().id},
                              {"platform", authSO->platform}};
    // A platform's sign-in proof is added only when there is one, so the server sees a missing key
    // rather than an empty string.
    if (!authSO->playGamesAuth.empty()) join.Set("PlayGamesAuth", authSO->playGamesAuth);
    if (!authSO->gameCenterAuthJs.empty()) join.Set("GameCenterAuth", authSO->gameCenterAuthJs);
    join.Set("installerName", device.installerName);
    join.Set("installMode", device.installMode);
    join.Set("operatingSystem", device.operatingSystem);
    socket->Emit("joinroom", std::move(join));
}

void GameNetwork::SendSaveData() {
    if (GameServices::Get().LocalUser().id.empty()) return Log::Info("SendSaveData: not signed in");
    const DeviceFacts& device = Platform::Get().device;
    socket->EmitVolatile("savedata", Json::Members{{"deviceid", Util::DeviceID()},
                                                   {"nick", Prefs->ServerNick()},
                                                   {"os", device.operatingSystem},
                                                   {"version", device.appVersion}});
}

void GameNetwork::SendUpdateInfo() {
    // No test of the socket is needed here or in SendOnlineCheck: their timers start in
    // OnConnected, which only an existing socket can call.
    socket->EmitVolatile("updateinfo",
                         Json::Members{{"v", Platform::Get().device.appVersion}, {"c", gameNetworkSo->coinKontrol}});
}

void GameNetwork::SendOnlineCheck() {
    socket->EmitVolatile("onlinecheck", Json::Members{{"userid", Preferences::GetString("userid")},
                                                      {"url", address},
                                                      {"map", gameNetworkSo->serverRoom},
                                                      {"nick", Prefs->ServerNick()}});
}

void GameNetwork::SendPlayerInfo() {
    // A level-up calls this too, and that can happen outside a room, where there is no socket.
    if (!socket) return;
    const int rank_id = playerRanksSO->currentLevel;
    socket->EmitVolatile("playerinfo", Json::Members{{"nick", Prefs->ServerNick()},
                                                     {"rank_str", std::to_string(rank_id)},
                                                     {"cape_str", "cape-"},
                                                     {"playereffect_str", "playereffect-"},
                                                     {"rank_id", rank_id},
                                                     {"score", 0},
                                                     {"userid", Preferences::GetString("userid")}});
}

void GameNetwork::Move(Object& t) {
    NudgeOffZero(t);
    // The order must match that of lastSent, since the two are compared element by element.
    const std::array pose{t.Position().x, t.Position().y, t.Position().z, t.Rotation().y, t.Rotation().w};
    // The comparison is with the last pose sent, not the last one seen, so slow movement adds up.
    // With steps of 0.0004 along x, the offsets 0.0004 and 0.0008 are held back and 0.0012 is
    // sent. A change in one of the five values is enough.
    if (std::ranges::equal(pose, *lastSent, [](float a, float b) { return std::abs(a - b) <= smallestChange; })) return;
    lastSent = pose;
    MoveForce(t);
}

void GameNetwork::MoveForce(Object& t) {
    // Repeated here for the callers that do not come through Move; after Move it finds nothing to
    // change.
    NudgeOffZero(t);
    // Volatile, because a pose that is lost is soon replaced by a newer one.
    if (socket) socket->EmitVolatile("move", PoseOf(t));
}

void GameNetwork::SendLevelComplete(const std::string& nick, int score, std::chrono::duration<double> time) {
    // Without a socket, or for a run under 0.1 s, the whole report is skipped, including the
    // analytics and the chat announcement.
    if (!socket || time.count() < shortestRun) return;
    const auto seconds = static_cast<float>(time.count());
    const std::string clock = timeManager->RenderTime(), shortNick = ChatEvents::ShortNick(nick);

    // The shown name carries the time: nick "Ada" with clock "12.3" gives "Ada [12.3]". The uncut
    // nick travels separately as "str_nick".
    Json result = Json::Members{{"nick", fmt::format("{} [{}]", shortNick, clock)},
                                {"score", score},
                                {"time", seconds},
                                {"str_time", clock},
                                {"str_nick", nick}};
    socket->Emit("levelcomplete", result);

    // Set after the first emit, so "levelcomplete" goes out without these three and only
    // "newscore" has them.
    result.Set("flag", Prefs->SelectedFlag());
    result.Set("guid", analyticsSo->GuidInstall());
    result.Set("rank", std::to_string(playerRanksSO->currentLevel));
    socket->Emit("newscore", result);

    StartRoutine(analyticsManager->SendNewScore(score, seconds));
    socket->Emit("chatking", Json::Members{{"newking", shortNick}});
}

void GameNetwork::ChatInputSend() { ChatEvents::Send(socket ? &*socket : nullptr, *m_InputField, Prefs->ServerNick()); }

// What is received

void GameNetwork::OnRegister(const Json& data) {
    // OnPlayersPos and OnPlayersInfo compare against this id to leave out the player's own entry.
    thisPlayerId = RoomPayload::Text(data, "id");
    // The pose goes before the info, because a client drops info about a player for whom it has no
    // avatar yet, and only a pose creates one.
    After(1, &GameNetwork::SendPlayerPos);
    After(3, &GameNetwork::SendPlayerInfo);
}

void GameNetwork::OnConnectToRoom(const Json& data) {
    Log::Info("connectToRoom: {}", RoomPayload::Text(data, "room"));
    // A player who stands still would send nothing through Move, so the pose is forced for three
    // seconds to make them visible in the room.
    gameNetworkTransformUpdate->MoveForceModeAc(3);
    After(0.5, &GameNetwork::SendPlayerInfo);
    // Those who are still there come back with their next pose.
    for (const auto& [id, avatar] : players)
        if (avatar) avatar->SetActive(false);
    MoveForce(*player);
}

void GameNetwork::OnLeaveRoom(const Json& data) {
    // The entry stays in `players`, so if the same id returns, its next pose shows the same avatar
    // again.
    if (NetworkPlayerMp* avatar = AvatarOf(RoomPayload::Text(data, "id"))) avatar->SetActive(false);
}

NetworkPlayerMp* GameNetwork::AvatarOf(const std::string& id) const {
    const auto found = players.find(id);
    // An entry whose object is gone also yields null, and ApplyPose then replaces it with a new
    // avatar.
    return found == players.end() ? nullptr : found->second.Get();
}

void GameNetwork::OnPlayersPos(const Json& data) {
    // Drops the whole batch, not single poses. After one accepted at 10.00 s, a batch at 10.03 is
    // ignored and one at 10.06 is taken. Dropped batches do not move last_pos, so a fast stream is
    // thinned rather than shut out.
    if (last_pos && !Time::Reached(*last_pos + ratelimit_pos)) return;
    last_pos = Time::Now();
    for (const auto& [id, pose] : data.At("res").AsObject())
        if (id != thisPlayerId) ApplyPose(id, pose);
}

void GameNetwork::ApplyPose(const std::string& id, const Json& pose) {
    NetworkPlayerMp* avatar = AvatarOf(id);
    const bool isNew = !avatar;
    if (isNew) {
        // The copy starts at the origin, so for a new avatar that is also the fallback for world
        // coordinates missing from its first pose.
        avatar = &avatarTemplate->Copy(Vec3(0)).Require<NetworkPlayerMp>();
        players[id] = avatar;
        Log::Info("yeni player eklendi{}", id);
    }

    Object& object = avatar->Owner();
    // The current values stand in for missing keys, so a partial pose leaves the other coordinates
    // as they are.
    const Vec3 world = object.Position(), local = object.LocalPosition();
    const auto number = [&](const char* key, float absent) { return RoomPayload::Number(pose, key, absent); };
    const Glide::Pose target = Glide::Checked({number("x", world.x), number("y", world.y), number("z", world.z)},
                                              number("ry", object.Rotation().y), number("rw", object.Rotation().w));
    const Vec3 localTarget = Glide::Checked({number("lx", local.x), number("ly", local.y), number("lz", local.z)});
    const std::string parent = RoomPayload::Text(pose, "pr", NetworkPlayerMp::noParent);

    // A new avatar is put straight at its target; otherwise it would set out from the origin. A
    // known one only receives targets here and is not moved.
    if (isNew) {
        object.SetPosition(target.position);
        object.SetRotation(target.rotation);
    }
    avatar->targetPos = target.position;
    avatar->targetRot = target.rotation;
    avatar->targetLocalPos = localTarget;
    avatar->SetParent(parent);
    // Comes last, so that an avatar hidden by a departure or a room change reappears with its new
    // targets and parent already set.
    object.SetActive(true);
}

void GameNetwork::OnPlayersInfo(const Json& data) {
    for (const auto& [id, info] : data.At("res").AsObject()) {
        if (id == thisPlayerId) continue;
        const std::string nick = RoomPayload::Text(info, "nick", ""),
                          rank_str = RoomPayload::Text(info, "rank_str", "");
        // Read before the avatar is looked up, so a malformed entry is rejected whether or not its
        // player is known.
        const int rank_id = RoomPayload::Integer(info, "rank_id", 0);
        RoomPayload::Number(info, "score", 0);  // Unused, but a score that is no number spoils the entry.
        if (NetworkPlayerMp* avatar = AvatarOf(id))
            avatar->CanvasAyarla(nick, rank_str, rank_id);
        else
            Log::Warning("OnPlayersInfo players hazir degil '{}'", id);
    }
}

void GameNetwork::OnLevelComplete(const Json& data) {
    const Json& result = data.At("res");
    // Only the nick is shown, but a result without its numbers is none.
    for (const char* key : {"time", "score"}) result.At(key).AsDouble();
    canvasMP->MultiLevelSonuAyarla(RoomPayload::Text(result, "nick"));
}

void GameNetwork::OnScores(const Json& data) { canvasScoreboard->UpdateScores(data.At("scores").AsArray()); }

void GameNetwork::OnInfo(const Json& data) {
    const std::string message = RoomPayload::Text(data, "msg");
    // One known server message is replaced with a clearer text; all others are shown as they come.
    canvasMP->InfoGoster(message == "please login" ? "Please login to Google Play Game Services" : message,
                         data.At("time").AsFloat(), data.At("hide").AsBool());
}

}  // namespace Kestro::Game::Multiplayer
