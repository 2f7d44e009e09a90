#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/StateAsset.h"

class AnalyticsManagerSO;
class ApiConfigSO;
class GameStateSO;
class InviteApiManager;
class InviteFriendSO;
class InviteUiSO;
class LastMapSO;
class LoadingCanvas;
class Text;
struct GetCodeResult;
struct GetRoomData;
struct GetRoomResult;

/// Shows the code of the current room, and joins another room by its code.
class InviteUI : public Component {
public:
    // The current room. JoinSetup writes them; both are empty outside any room.
    static inline ProcessWide<std::string> ServerName;
    static inline ProcessWide<std::string> RoomName;

    Asset<InviteUiSO> inviteUiSo;
    Asset<InviteFriendSO> inviteFriendSo;
    Asset<LastMapSO> lastMapSo;
    Asset<ApiConfigSO> apiConfigSO;
    Asset<GameStateSO> gameStateSO;
    Asset<AnalyticsManagerSO> analyticsManager;
    Ref<InviteApiManager> api;

    Ref<LoadingCanvas> CanvasLoading;
    Ref<Object> CanvasJoin;
    Ref<Text> txtJoinTitle;  ///< Rich.
    Ref<Object> goConnecting;

    // Each of these is optional.
    Ref<Text> txtVersionError;
    Ref<Object> goVersionCanvas;
    Ref<Text> txtRoomCode, txtRoomCode2, txtRoomCode3, txtServerName, txtRoomName;

    Event<> OnJoinPanelClosed;

    void OnCreate() override;
    void Start() override;

    /// Nothing about the map in play changes unless the other room's map has arrived.
    void ConnectWithCode(std::string code);
    /// Hides the join panel, and gives up a join that is still waiting for its room.
    void CloseJoinPanel();

private:
    void On_GetCode();
    void ShowCode(const GetCodeResult& result);

    Routine On_GetRoom(std::string code);
    bool Admits(const GetRoomResult& result);
    Routine EnterRoom(std::string code, GetRoomData room);
    void ShowRefusal(const std::string& reason);
    void HideVersionMessage();

    std::string servername, roomname;  ///< The room whose code is shown.
    int latestJoin = 0;                ///< A join goes on only while it bears this number.
};
