/*
 * Asks the room-code service for a room's code, or for the room behind a code. Both calls fill a
 * URL template, fetch it, keep the parsed reply in a member and then pass it to the callback.
 */
#include "game/multiplayer/InviteApiManager.h"

#include "engine/core/Log.h"
#include "engine/data/Strings.h"
#include "game/startup/WebRequest.h"

Routine InviteApiManager::GetCodeRoutine(std::string server, std::string room,
                                         std::function<void(const GetCodeResult&)> cb) {
    // Each value is escaped before it is filled in, so a slash in a room name cannot split the
    // path.
    const std::string url =
        Strings::Fill(apiConfigSO->getInviteCodeUrl, {Url::EscapeSegment(server), Url::EscapeSegment(room)});
    Log::Info("GetCode url{}", url);
    return WebCall<GetCodeResult>(Http::Get(url), {.line = "routimeGetCode complete!"},
                                  [this, cb = std::move(cb)](GetCodeResult reply, const std::string&) {
                                      // Stored before the callback runs, which receives a
                                      // reference to the member; the next reply overwrites what it
                                      // refers to.
                                      resGetCode = std::move(reply);
                                      cb(resGetCode);
                                  });
}

Routine InviteApiManager::GetRoomRoutine(std::string code, std::function<void(const GetRoomResult&)> cb) {
    const std::string url = Strings::Fill(apiConfigSO->getInviteRoomUrl, {Url::EscapeSegment(code)});
    Log::Info("GetRoom url{}", url);
    return WebCall<GetRoomResult>(Http::Get(url), {.line = "routimeGetRoom complete!"},
                                  [this, cb = std::move(cb)](GetRoomResult reply, const std::string&) {
                                      resGetRoom = std::move(reply);
                                      cb(resGetRoom);
                                  });
}
