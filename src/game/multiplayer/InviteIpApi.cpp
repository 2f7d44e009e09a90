/*
 * Builds the web request that asks for an opened invitation and passes the parsed reply to the
 * caller, without the call's second argument.
 */
#include "game/multiplayer/InviteIpApi.h"

#include "game/startup/WebRequest.h"

Routine InviteIpApi::GetInviteIPRoutine(std::function<void(const GetInviteResult&)> cb) {
    return WebCall<GetInviteResult>(Http::Get(apiConfigSO->inviteCheckUrl),
                                    {.line = "routineGetInviteResult complete!"},
                                    [cb = std::move(cb)](GetInviteResult reply, const std::string&) { cb(reply); });
}
