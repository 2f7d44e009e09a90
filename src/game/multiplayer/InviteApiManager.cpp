#include "game/multiplayer/InviteApiManager.h"

#include "engine/core/Log.h"
#include "engine/data/Strings.h"
#include "game/startup/WebRequest.h"

Routine InviteApiManager::GetCodeRoutine(std::string server, std::string room,
                                         std::function<void(const GetCodeResult&)> cb) {
    const std::string url =
        Strings::Fill(apiConfigSO->getInviteCodeUrl, {Url::EscapeSegment(server), Url::EscapeSegment(room)});
    Log::Info("GetCode url{}", url);
    WebRecord<GetCodeResult> request(url);
    request.LogsReply("routimeGetCode complete!");
    const GetCodeResult resGetCode = co_await request;
    cb(resGetCode);
}

Routine InviteApiManager::GetRoomRoutine(std::string code, std::function<void(const GetRoomResult&)> cb) {
    const std::string url = Strings::Fill(apiConfigSO->getInviteRoomUrl, {Url::EscapeSegment(code)});
    Log::Info("GetRoom url{}", url);
    WebRecord<GetRoomResult> request(url);
    request.LogsReply("routimeGetRoom complete!");
    const GetRoomResult resGetRoom = co_await request;
    cb(resGetRoom);
}
