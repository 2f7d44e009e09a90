/*
 * Puts the room client, the chat and the death feed into the game scene and ties them to the
 * session and the buttons. The client comes first, because the chat may send through it and passes
 * its canvas and input field on to it. BuildRoom returns the same death panel that it stores in
 * the session.
 */
#include "scenes/multiplayer/Room.h"

#include "game/multiplayer/GameNetwork.h"
#include "game/multiplayer/GameNetworkTransformUpdate.h"
#include "game/multiplayer/JoinSetup.h"
#include "scenes/multiplayer/ChatBox.h"
#include "scenes/multiplayer/DeathFeed.h"
#include "scenes/multiplayer/RemotePlayer.h"
#include "scenes/multiplayer/RoomBanners.h"
#include "scenes/player/RunScene.h"

using namespace Kestro::Game;
using namespace Kestro::Game::Multiplayer;

namespace {

GameNetwork& BuildRoomClient(const RunScene& run) {
    auto& network = Object::Create("GameNetwork").Add<GameNetwork>();
    network.player = run.rig.player;
    network.avatarTemplate = BuildRemotePlayerTemplate();
    network.timeManager = run.hud.clock;
    network.canvasScoreboard = run.window.board;
    network.canvasMP = BuildRoomBanners(run.hud.corner);
    // The updater shares the client's object and has to be given the same player.
    network.gameNetworkTransformUpdate = network.Owner().Add<GameNetworkTransformUpdate>();
    network.gameNetworkTransformUpdate->player = run.rig.player;
    return network;
}

void BuildChat(Object& canvas, GameNetwork& network) {
    auto& chat = Object::Create("GameChatServer").Add<GameChatServer>();
    // In a room that has no chat server, the room's own passes the lines on.
    std::function<void()> send = Bind(chat, &GameChatServer::ChatInputSend);
    // The choice is made once, while the scene is built, so a chat room set later would not change
    // the sender.
    if (chat.chatServerSo->serverRoom.empty()) send = Bind(network, &GameNetwork::ChatInputSend);

    BuildChatBox(canvas, chat, send).SetActive(JoinSetup::HasRoom());
    network.canvasChat = chat.canvasChat;
    network.m_InputField = chat.m_InputField;
}

}  // namespace

DeathControlPanel& BuildRoom(const RunScene& run) {
    GameNetwork& network = BuildRoomClient(run);
    BuildChat(run.hud.canvas, network);
    run.session.gameNetwork = network;
    run.buttons.gameNetwork = network;
    run.session.deathPanel = BuildDeathFeed(run.hud.canvas);
    return *run.session.deathPanel;
}
