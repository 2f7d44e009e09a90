#include "game/ghosts/GhostApi.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/startup/WebRequest.h"

Routine GhostApi::GetGhostsRoutine(std::string mapid, ListCallback cb) {
    const std::string url = apiConfigSO->urlGhostApi + Url::EscapeSegment(mapid);
    Log::Info("GhostApi get: {}", url);
    std::string text;
    try {
        text = co_await WebRequest(url);
    } catch (const RoutineFailure& failure) {
        co_return cb({}, failure.what());
    }
    auto resGhosts = FromJson<ResultGetGhosts>(text);
    Log::Info("routineGetGhosts complete! {}", url);
    Log::Info("{}", text);
    cb(std::move(resGhosts), text);
}

Routine GhostApi::SendRecordingRoutine(GhostData gd, Path filename, UploadCallback cb) {
    Log::Warning("routineSendRecording");
    const std::string version = Platform::Get().device.appVersion;
    Http::Form form;
    form.Add("nick", gd.nick).Add("mapname", gd.mapname).Add("mapid", gd.mapid).Add("type", gd.type);
    form.Add("time", std::to_string(gd.time)).Add("len", std::to_string(gd.len));
    form.Add("distance", std::to_string(gd.distance)).Add("version", version);
    form.AddFile("ghost", Files::Read(filename));
    if (adminSo->isAdminMode) form.Add("auth", adminSo->AdminAuthToken());
    Log::Info("Application.version: {}", version);

    std::string text;
    try {
        WebRequest request(Http::Post(apiConfigSO->urlGhostUpload, std::move(form)));
        text = co_await request;
    } catch (const RoutineFailure& failure) {
        co_return cb({failure.what(), failure.what()}, failure.what());
    }
    Log::Warning("Recording upload complete!");
    Log::Info("{}", text);
    cb(FromJson<ResultGhostUpload>(text), text);
}
