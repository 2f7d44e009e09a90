/*
 * Looks up the current room's code at intervals and publishes it to the shared assets and labels,
 * and takes the player to another room by its code. A join runs from ConnectWithCode through
 * On_GetRoom and Admits to EnterRoom, which downloads the map before it touches any shared state.
 * Each join takes a number from latestJoin, and a newer join or a closed panel makes the older one
 * stop at its next check.
 */
#include "game/multiplayer/InviteUI.h"

#include "engine/data/Strings.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/catalogue/MapDownload.h"
#include "game/multiplayer/InviteApiManager.h"
#include "game/multiplayer/InviteFriendSO.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"
#include "game/startup/SceneLoader.h"

namespace {

// Seconds.
constexpr double firstLookupAfter = 1;
constexpr double lookupPeriod = 60;
constexpr double versionMessageTime = 3;

void Fill(const Ref<Text>& optional, const std::string& text) {
    if (optional) optional->text = Strings::OneLine(text);
}

}  // namespace

// Ahead of every Start, so that nobody takes the last room's code for this one's.
void InviteUI::OnCreate() { inviteUiSo->roomcode = InviteUiSO::noCode; }

void InviteUI::Start() {
    if (!SceneLoader::IsActive(SceneName::GameScene) || ServerName->empty() || RoomName->empty())
        return Log::Warning("InviteUI: this scene is in no room");
    // Copies, because JoinSetup::Join overwrites the shared names before the next scene loads,
    // while the repeated lookup must go on asking for this scene's room.
    servername = *ServerName;
    roomname = *RoomName;
    Repeat(firstLookupAfter, lookupPeriod, &InviteUI::On_GetCode);
}

void InviteUI::On_GetCode() {
    StartRoutine(api->GetCodeRoutine(servername, roomname, Bind(*this, &InviteUI::ShowCode)));
}

void InviteUI::ShowCode(const GetCodeResult& result) {
    const std::string code = std::to_string(result.doc._id);
    inviteUiSo->roomcode = inviteFriendSo->joinCode = code;
    Log::Info("roomid id code: {}", code);
    Fill(txtRoomCode, "code: " + code);
    Fill(txtRoomCode2, code);
    Fill(txtRoomCode3, code);
    Fill(txtServerName, "serv: " + servername);
    Fill(txtRoomName, "room: " + roomname);
}

void InviteUI::ConnectWithCode(std::string code) {
    if (!CanvasLoading->IsShown()) StartRoutine(On_GetRoom(std::move(code)));
}

void InviteUI::CloseJoinPanel() {
    // Makes a waiting join out of date: if join 4 is waiting, the number becomes 5 and On_GetRoom
    // ends when its reply comes.
    ++latestJoin;
    goConnecting->SetActive(false);
    CanvasJoin->SetActive(false);
    OnJoinPanelClosed.Raise();
}

Routine InviteUI::On_GetRoom(std::string code) {
    const int join = ++latestJoin;
    CanvasLoading->txtLoading->text = "Connecting to Room";
    txtJoinTitle->text = "CONNECTING...";
    CanvasJoin->SetActive(true);
    goConnecting->SetActive(true);

    GetRoomResult result;
    try {
        co_await api->GetRoomRoutine(code, [&](const GetRoomResult& reply) { result = reply; });
    } catch (const RoutineFailure&) {
        // A join that was closed or overtaken must not write its failure over the panel of a newer
        // one.
        if (join == latestJoin) ShowRefusal("No connection");
        co_return;
    }
    if (join != latestJoin) co_return;

    const GetRoomData& room = result.doc;
    co_await analyticsManager->SendRoomConnected(code, room.mapname, std::to_string(room.featured));
    Log::Info("ipport: {} room: {} error: {} mapid: {}", room.ipport, room.room, result.error, room.mapid);
    // Checked again because the panel may have been closed while the statistics were being sent.
    if (join == latestJoin && Admits(result)) co_await EnterRoom(code, room);
}

// Tells whether the room can be entered, and shows the reason if not. The service's error goes
// first and ends the check, so the map version counts only in a reply without one. An error
// "room-full" is shown as "ROOM FULL".
bool InviteUI::Admits(const GetRoomResult& result) {
    if (!result.error.empty()) {
        Log::Warning("The room service refused the code: {}", result.error);
        ShowRefusal(Strings::Replaced(result.error, "-", " "));
        return false;
    }

    const std::string &ours = apiConfigSO->MapFormatVersion, &theirs = result.doc.mapver;
    if (apiConfigSO->OpensMapFormat(theirs)) return true;
    Log::Info("invalid map format version: {} {}", ours, theirs);
    ShowRefusal("Please Update Stridefall");
    Fill(txtVersionError,
         fmt::format("Invalid Map Format Version (Your Version: {} - Map Version: {}) Please Update Stridefall.", ours,
                     theirs));
    if (goVersionCanvas) {
        goVersionCanvas->SetActive(true);
        // Restarts the three seconds: after refusals at 0 s and 2 s the message goes at 5 s, where
        // the first timer would have hidden it at 3 s.
        CancelTimers(&InviteUI::HideVersionMessage);
        After(versionMessageTime, &InviteUI::HideVersionMessage);
    }
    return false;
}

Routine InviteUI::EnterRoom(std::string code, GetRoomData room) {
    CanvasLoading->Show("Loading Map");
    // This raises latestJoin too, so the join's own number is out of date from here on and must
    // not be compared again.
    CloseJoinPanel();
    MapDownload download(room.mapid);
    co_await download.Fetch();
    if (download.failure) co_return CanvasLoading->Fail(*download.failure);
    Log::Info("{}", download.text);

    // From here on shared state is written, so these lines must stay below the download's failure
    // check.
    gameStateSO->GameMode = GameMode::Normal;
    inviteUiSo->roomcode = code;
    lastMapSo->LastMapName = room.mapname;
    lastMapSo->LastMapId = room.mapid;
    lastMapSo->LastMapNick = room.nick;
    lastMapSo->LastMapVersion = room.mapver;
    lastMapSo->LastMapFeatured = std::to_string(room.featured);
    // Must come before the load, since Start in the new scene reads the room's names.
    JoinSetup::Join({room.server, room.room, room.ipport, room.chatipport});
    SceneLoader::Load(SceneName::GameScene);
}

// Leaves the panel open so that the reason can be read. The title is rich text, so the reason goes
// through Literal before our own colour tags are put round it.
void InviteUI::ShowRefusal(const std::string& reason) {
    goConnecting->SetActive(false);
    txtJoinTitle->text = "<COLOR=#E31734FF>" + RichText::Literal(Strings::Upper(reason)) + "</COLOR>";
}

void InviteUI::HideVersionMessage() { goVersionCanvas->SetActive(false); }
