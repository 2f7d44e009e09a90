/*
 * Asks for an invitation at start and again at each change of focus, and shows one in its panel if
 * its id differs from the last one offered. Accepting it hands the kept code to InviteUI, which
 * does the joining.
 */
#include "game/multiplayer/InviteIpUI.h"

#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/platform/Application.h"

namespace {
constexpr const char* lastOfferedKey = "LastInviteSid";
}

void InviteIpUI::Start() {
    Application::focusChanged->Add(*this, &InviteIpUI::CheckInvite);
    CheckInvite();
}

void InviteIpUI::CheckInvite() { StartRoutine(api->GetInviteIPRoutine(Bind(*this, &InviteIpUI::Offer))); }

void InviteIpUI::Offer(const GetInviteResult& result) {
    const std::string& sid = result.doc.sid;
    if (sid.empty() || sid == Preferences::GetString(lastOfferedKey))
        return Log::Info("CheckInvite: sid zaten gosterildi {}", sid);

    // Only now: a later check that finds nothing must not take the code from under an open panel.
    inviteCode = result.doc.code;
    goInviteUI->SetActive(true);
    // Stored on showing, not on accepting, so a cancelled invitation is not offered again either.
    Preferences::SetString(lastOfferedKey, sid);
    txtInviteMap->text = Strings::OneLine(inviteCode);
}

void InviteIpUI::On_ConnectClicked() {
    goInviteUI->SetActive(false);
    invui->ConnectWithCode(inviteCode);
}
