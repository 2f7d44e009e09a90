/*
 * Builds the invitation text, takes a screenshot without the covering windows, and hands both to
 * the platform's share sheet. The steps run as a routine because the picture has to wait for a
 * frame drawn after the windows were hidden.
 */
#include "game/multiplayer/GameInviteFriend.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/FrameCapture.h"

namespace {

constexpr double noticeSeconds = 6;

/// Empty when it could not be saved: the invitation is still worth sending.
Path SaveScreenshot() {
    Path saved;
    Guarded([&] {
        const Path file = Platform::Get().folders.temporary / "invite-stridefall.png";
        Files::Write(file, CaptureScreen().ToPng());
        // Assigned last, so a failed capture or write leaves the path empty.
        saved = file;
    });
    return saved;
}

}  // namespace

Routine GameInviteFriend::InviteRoutine() {
    StartRoutine(analyticsManager->SendInviteFriend());
    const std::string link = apiConfigSO->inviteUrl + inviteFriendSo->joinCode;
    Log::Info("inviteLink: {}", link);
    const std::string text = "You have been invited to a room. " + link + " Join Code: " + inviteFriendSo->joinCode;

    Ref<Object> comesBack;
    for (const Ref<Object>& window : {settingsCanvas, scoreBoardCanvas}) {
        if (!window->IsActive()) continue;
        window->SetActive(false);
        comesBack = window;
    }
    // A notice left from an earlier invitation would otherwise be in the picture.
    HideNotice();
    co_await EndOfFrame();
    const Path picture = SaveScreenshot();
    if (comesBack) comesBack->SetActive(true);

    if (Platform::Get().shareSheet->Share(picture, "Stridefall Invite", text) != ShareSheet::Outcome::Copied) co_return;
    txtPicturePath->text = picture.string();
    goPictureLines->SetActive(!picture.empty());
    goCopiedNotice->SetActive(true);
    // Without this, invitations copied at 0 s and 4 s would lose the second notice at 6 s instead
    // of 10 s.
    CancelTimers(&GameInviteFriend::HideNotice);
    After(noticeSeconds, &GameInviteFriend::HideNotice);
}
