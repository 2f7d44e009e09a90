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
    const GetCodeResult resGetCode = co_await request;
    Log::Info("routimeGetCode complete!");
    Log::Info("{}", request.text);
    cb(resGetCode);
}

Routine InviteApiManager::GetRoomRoutine(std::string code, std::function<void(const GetRoomResult&)> cb) {
    const std::string url = Strings::Fill(apiConfigSO->getInviteRoomUrl, {Url::EscapeSegment(code)});
    Log::Info("GetRoom url{}", url);
    WebRecord<GetRoomResult> request(url);
    const GetRoomResult resGetRoom = co_await request;
    Log::Info("routimeGetRoom complete!");
    Log::Info("{}", request.text);
    cb(resGetRoom);
}
