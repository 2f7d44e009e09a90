/*
 * Runs a sampler that ticks from Start on, but stores a pose only while an attempt is open.
 * StartNewRecording empties the buffer and opens it; EndRecordingRoutine closes it, writes the
 * file, and uploads if PassesGates agrees. After an upload the shared ghost list is fetched again,
 * so that later runs are judged by a new count. Until Start has got through its checks, both calls
 * do no more than log.
 */
#include "game/ghosts/GhostRecorder.h"

#include "engine/core/Event.h"
#include "engine/data/Record.h"
#include "engine/platform/Platform.h"
#include "game/multiplayer/JoinSetup.h"

void GhostRecorder::Start() {
    ghostApi = Owner().Require<GhostApi>();
    const GhostsCfg& cfg = ghostsSO->cfg;
    if (!cfg.upload_enabled) return Log::Warning("Ghost recorder disabled: cfg.upload_enabled false");
    if (!JoinSetup::HasRoom()) return;

    uploadMinTime = cfg.upload_min_time;
    uploadMaxTime = cfg.upload_max_time;
    uploadMinDistance = cfg.upload_min_distance;
    gd = {.nick = Prefs->ServerNick(), .mapname = lastMapSo->LastMapName, .mapid = lastMapSo->LastMapId, .type = "-"};
    // The id becomes part of a path, so one that is no plain file name stops the recorder here.
    if (!Files::IsPlainName(gd.mapid + ".json"))
        return Log::Warning("Ghost recorder disabled: the map id names no file");

    filename = Platform::Get().folders.persistent / "ghost_records" / (gd.mapid + ".json");
    std::filesystem::create_directories(filename.parent_path());
    Repeat(GhostPos::period, GhostPos::period, &GhostRecorder::RecordPos);
    // Comes last, since the public calls rely on the file name and the sampler set up above.
    cfgEnabled = true;
}

void GhostRecorder::StartNewRecording() {
    Log::Info("StartNewRecording");
    if (!cfgEnabled) return;
    gd.moves.clear();
    startPos = player->Position();
    paused = false;
}

void GhostRecorder::RecordPos() {
    if (!paused) gd.moves.push_back(GhostPos::Of(player->Position(), player->Rotation()));
}

Routine GhostRecorder::EndRecordingRoutine(std::string nick, int time, std::string type) {
    Log::Info("EndRecording");
    if (!cfgEnabled) co_return;
    paused = true;
    gd.nick = std::move(nick);
    gd.time = time;
    gd.type = std::move(type);
    // Scaled to the unit of the gate: 12.5 apart gives 1250. Only the two ends count, not the way
    // run between them.
    gd.distance = Saturate<int>(glm::distance(startPos, player->Position()) * 100);
    gd.len = std::ssize(gd.moves);
    Files::Write(filename, ToJson(gd));
    Log::Info("EndRecording");
    Log::Info("gd.moves.count: {}", gd.len);

    // The file is written by now, so a run that fails a gate is still kept on the device. Past
    // this line the list is known to be present, which the log line relies on.
    if (!PassesGates()) co_return;
    Log::Info("SendRecording sending ghost: {}/{}", ghostSpawnerSO->ghostsData->ghosts.size(), so->ghostLimit);
    Routine upload = ghostApi->SendRecordingRoutine(gd, filename, Bind(*this, &GhostRecorder::OnSent));
    co_await upload;
}

// The first gate that fails is the one logged. With a limit of 49, a list of 48 lets the run
// through and a list of 49 does not. An absent list refuses it without a message.
bool GhostRecorder::PassesGates() const {
    const auto& listed = ghostSpawnerSO->ghostsData;
    if (gd.time < uploadMinTime)
        Log::Warning("Dont Send Ghost gd.time < {}  --  {}", uploadMinTime, gd.time);
    else if (gd.time > uploadMaxTime)
        Log::Warning("Dont Send Ghost gd.time > {}  --  {}", uploadMaxTime, gd.time);
    else if (gd.distance < uploadMinDistance)
        Log::Warning("Dont Send Ghost distance < {}  --  {}", uploadMinDistance, gd.distance);
    else if (listed && std::ssize(listed->ghosts) >= so->ghostLimit)
        Log::Info("SendRecording canceled. too many ghosts already: {}/{}", listed->ghosts.size(), so->ghostLimit);
    else
        return listed.has_value();
    return false;
}

void GhostRecorder::OnSent(const ResultGhostUpload&, const std::string& text) {
    Log::Info("SendRecording complete");
    Log::Info("ghost sent: {}", text);
    StartRoutine(ghostSpawner->UpdateGhostDataRoutine());
}
