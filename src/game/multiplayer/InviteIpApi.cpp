#include "game/multiplayer/InviteIpApi.h"

#include "game/startup/WebRequest.h"

Routine InviteIpApi::GetInviteIPRoutine(std::function<void(const GetInviteResult&)> cb) {
    WebRecord<GetInviteResult> request(apiConfigSO->inviteCheckUrl);
    request.LogsReply("routineGetInviteResult complete!");
    const GetInviteResult result = co_await request;
    cb(result);
}
