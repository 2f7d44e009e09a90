/*
 * Builds the requests for listing ghosts and for uploading a recording, and hands each to WebCall
 * with one handler for a reply and one for an error. Both handlers lead to the caller's callback,
 * and a list that was read is also kept in resGhosts.
 */
#include "game/ghosts/GhostApi.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/startup/WebRequest.h"

Routine GhostApi::GetGhostsRoutine(std::string mapid, ListCallback cb) {
    const std::string url = apiConfigSO->urlGhostApi + Url::EscapeSegment(mapid);
    Log::Info("GhostApi get: {}", url);
    return WebCall<ResultGetGhosts>(
        Http::Get(url), {.line = "routineGetGhosts complete! " + url},
        [this, cb](ResultGetGhosts ghosts, const std::string& text) {
            // Copied before the next line moves the list into the callback.
            resGhosts = ghosts;
            cb(std::move(ghosts), text);
        },
        [cb](const std::string& error) { cb({}, error); });
}

Routine GhostApi::SendRecordingRoutine(GhostData gd, Path filename, UploadCallback cb) {
    Log::Warning("routineSendRecording");
    const std::string version = Platform::Get().device.appVersion;
    Http::Form form;
    form.Add("nick", gd.nick).Add("mapname", gd.mapname).Add("mapid", gd.mapid).Add("type", gd.type);
    form.Add("time", std::to_string(gd.time)).Add("len", std::to_string(gd.len));
    form.Add("distance", std::to_string(gd.distance)).Add("version", version);
    // This is a plain function that returns a routine, so the file is read during the call itself,
    // before anything is sent.
    form.AddFile("ghost", Files::Read(filename));
    if (adminSo->isAdminMode) form.Add("auth", adminSo->AdminAuthToken());
    Log::Info("Application.version: {}", version);

    return WebCall<ResultGhostUpload>(
        Http::Post(apiConfigSO->urlGhostUpload, std::move(form)),
        {.line = "Recording upload complete!", .level = Log::Level::Warning, .early = true}, cb,
        [cb](const std::string& error) {
            // The error fills both fields, so a caller that looks at either one sees it.
            cb({error, error}, error);
        });
}
