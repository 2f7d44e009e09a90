#pragma once

#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/multiplayer/InviteFriendSO.h"
#include "game/startup/ApiConfigSO.h"

/// Shares the room's code, its link and a picture of the course.
class GameInviteFriend : public Component {
public:
    Asset<InviteFriendSO> inviteFriendSo;
    Asset<ApiConfigSO> apiConfigSO;
    Asset<AnalyticsManagerSO> analyticsManager;

    // Kept out of the picture.
    Ref<Object> scoreBoardCanvas, settingsCanvas;

    // For a device that only copies the invitation.
    Ref<Object> goCopiedNotice, goPictureLines;
    Ref<Text> txtPicturePath;

    void Invite() { StartRoutine(InviteRoutine()); }

private:
    Routine InviteRoutine();
    void HideNotice() { goCopiedNotice->SetActive(false); }
};
