#include "game/multiplayer/InviteIpApi.h"

#include "engine/core/Log.h"
#include "game/startup/WebRequest.h"

Routine InviteIpApi::GetInviteIPRoutine(std::function<void(const GetInviteResult&)> cb) {
    WebRecord<GetInviteResult> request(apiConfigSO->inviteCheckUrl);
    const GetInviteResult result = co_await request;
    Log::Info("routineGetInviteResult complete!");
    Log::Info("{}", request.text);
    cb(result);
}
