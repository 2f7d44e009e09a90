#pragma once

#include "engine/ui/Text.h"
#include "game/multiplayer/InviteIpApi.h"
#include "game/multiplayer/InviteUI.h"

/// Offers, once, the invitation whose link the player has opened in a browser.
class InviteIpUI : public Component {
public:
    Ref<Object> goInviteUI;
    Ref<InviteIpApi> api;
    Ref<InviteUI> invui;
    Ref<Text> txtInviteMap;

    void Start() override;
    void On_ConnectClicked();
    void On_CancelClicked() { goInviteUI->SetActive(false); }

private:
    void CheckInvite();
    void Offer(const GetInviteResult& result);

    std::string inviteCode;
};
