#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/StateAsset.h"
#include "engine/net/SocketIoClient.h"

class AnalyticsManagerSO;
class AnalyticsSO;
class AuthSO;
class InputField;
class PrefsSO;

namespace Kestro::SO {
struct GameNetworkSO;
class PlayerRanksSO;
}  // namespace Kestro::SO

namespace Kestro::Game {
class ChatCanvas;
class MpCanvas;
class ScoreBoardCanvas;
class TimeManager;
}  // namespace Kestro::Game

namespace Kestro::Game::Multiplayer {

class GameNetworkTransformUpdate;
class NetworkPlayerMp;

/// The client of the room server: it tells the room about this player, and shows the others.
/// Outside a room it connects to nothing, and what it is asked to send goes nowhere.
class GameNetwork : public Component {
public:
    Asset<PrefsSO> Prefs;
    Asset<AnalyticsSO> analyticsSo;
    Asset<AnalyticsManagerSO> analyticsManager;
    Asset<AuthSO> authSO;
    Asset<SO::PlayerRanksSO> playerRanksSO;
    Asset<SO::GameNetworkSO> gameNetworkSo;

    Ref<Object> player;
    Ref<Object> avatarTemplate;
    Ref<GameNetworkTransformUpdate> gameNetworkTransformUpdate;
    Ref<TimeManager> timeManager;
    Ref<ScoreBoardCanvas> canvasScoreboard;
    Ref<ChatCanvas> canvasChat;
    Ref<MpCanvas> canvasMP;
    Ref<InputField> m_InputField;

    /// Takes the time's text from the run clock, so call it before that starts over.
    void SendLevelComplete(const std::string& nick, int score, std::chrono::duration<double> time);
    void SendPlayerInfo();
    /// Says what has been typed to the room, rather than to the chat server.
    void ChatInputSend();

    /// Sends the pose of `t` if it has changed since Move last sent one.
    void Move(Object& t);
    void MoveForce(Object& t);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Listen();
    void OnConnected();
    void On_LevelUP() { SendPlayerInfo(); }

    void SendJoinRoom();
    void SendSaveData();
    void SendUpdateInfo();
    void SendOnlineCheck();
    void SendPlayerPos() { MoveForce(*player); }

    void OnRegister(const Json& data);
    void OnConnectToRoom(const Json& data);
    void OnLeaveRoom(const Json& data);
    void OnPlayersPos(const Json& data);
    void OnPlayersInfo(const Json& data);
    void OnLevelComplete(const Json& data);
    void OnScores(const Json& data);
    void OnInfo(const Json& data);

    void ApplyPose(const std::string& id, const Json& pose);
    /// Null for a player whose pose has not come yet.
    NetworkPlayerMp* AvatarOf(const std::string& id) const;

    std::optional<SocketIoClient> socket;
    std::string address;
    std::string thisPlayerId;
    /// Those who leave are only hidden. Ordered, since the room names the ids, and a hash of its choosing could be
    /// made to crowd.
    std::map<std::string, Ref<NetworkPlayerMp>> players;
    bool irInfoGonder = false;       ///< The repeating sends have been started.
    std::optional<double> last_pos;  ///< When poses were last accepted.
};

}  // namespace Kestro::Game::Multiplayer
