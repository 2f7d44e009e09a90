/*
 * Fetches the map's ghost list at the start, then downloads, parses and launches randomly drawn
 * recordings from it. When a ghost ends, GhostFinished starts ResetGhost, which waits and then
 * sends another from the shared list through the same CreateGhostRoutine. The first batch starts
 * at random steps of its recordings, replacements at the first step. SpawnRoutine sets
 * useTempNicks, and CreateGhostRoutine reads it to decide whose name is worn.
 */
#include "game/ghosts/GhostSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/data/Record.h"
#include "engine/net/Url.h"
#include "game/ghosts/GhostPlayer.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/startup/Util.h"

namespace {

// Whole seconds between a ghost's end and its replacement.
constexpr int shortestRest = 1, longestRest = 7;

// Range leaves out its upper bound, so three items give 0, 1 or 2.
int AnyIndex(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }

template <class T>
T AnyOf(const std::vector<T>& list) {
    // The list must not be empty; the callers check that first.
    return list[AnyIndex(list)];
}

/// Each segment is escaped; the slashes between them stay.
std::string EscapePath(std::string_view path) {
    std::string escaped;
    // For "a/b c" the loop adds "a/", and the return adds the escaped "b c".
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1))
        escaped += Url::EscapeSegment(path.substr(0, slash)) + "/";
    return escaped + Url::EscapeSegment(path);
}

// Runs on a worker, and turns a failure to read or to parse into an absent result that the caller
// can test.
std::optional<GhostData> ReadGhost(const Path& file) {
    try {
        return FromJson<GhostData>(Files::Read(file));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

Routine GhostSpawner::SpawnRoutine() {
    const GhostsCfg cfg = ghostsSO->cfg;
    if (!cfg.ingame_enabled) co_return Log::Warning("Ghost spawnder disabled: cfg.ingame_enabled false");
    if (!JoinSetup::HasRoom()) co_return;
    useTempNicks = cfg.use_temp_nicks;
    const int count = Random::Range(cfg.min_count, cfg.max_count);

    std::optional<ResultGetGhosts> list;  // Our own, since an upload may replace the shared one meanwhile.
    co_await ghostApi->GetGhostsRoutine(lastMapSo->LastMapId,
                                        [&](std::optional<ResultGetGhosts> reply, const std::string& text) {
                                            so->ghostsData = list = std::move(reply);
                                            Log::Info("GhostSpawner");
                                            Log::Info("{}", text);
                                        });
    // A failed request leaves nothing to draw from.
    if (!list || (useTempNicks && list->nicks.empty())) co_return;

    // Draws are independent, so one ghost can come up twice. The size check also means that an
    // empty list draws nothing.
    for (int i = 0; i < count && i < std::ssize(list->ghosts); ++i) {
        const GhostDoc ghost = AnyOf(list->ghosts);
        const std::string nick = useTempNicks ? AnyOf(list->nicks) : ghost.nick;
        co_await CreateGhostRoutine(ghost, nick, true);
    }
}

// The arguments are taken by value because ResetGhost starts this without waiting, and they must
// outlive that call.
Routine GhostSpawner::CreateGhostRoutine(GhostDoc gd, std::string nick, bool randomPos) {
    const std::string url = apiConfigSO->urlGhostsBase + EscapePath(gd.filename);
    Path file;
    co_await Util::GetFileRoutine(url, [&](const Path& cached) { file = cached; });
    if (file.empty()) co_return;
    std::optional<GhostData> record = co_await Worker(ReadGhost, file);
    if (!record) {
        Util::DropFromCache(file);  // Or it would never be fetched again.
        co_return Log::Warning("The ghost file {} is damaged", gd.filename);
    }

    if (useTempNicks) record->nick = nick;
    // Chosen before the record is moved away below.
    const int start = randomPos ? AnyIndex(record->moves) : 0;
    Object& ghost = ghostPlayer->Copy();
    ghost.Require<GhostPlayer>().Play(std::move(*record), start);
    ghost.SetActive(true);
}

void GhostSpawner::GhostFinished(std::string nick) {
    Log::Info("GhostFinished");
    StartRoutine(ResetGhost(std::move(nick)));
}

Routine GhostSpawner::ResetGhost(std::string nick) {
    // The plus one makes the longest rest possible: 1 to 7 seconds. The list is looked at only
    // after the wait, as it may have been replaced meanwhile.
    co_await Seconds(Random::Range(shortestRest, longestRest + 1));
    if (so->ghostsData && !so->ghostsData->ghosts.empty())
        StartRoutine(CreateGhostRoutine(AnyOf(so->ghostsData->ghosts), nick, false));
}

// The callback holds its own handle to the shared asset and does not use this component. A failed
// reply clears the list, and until another arrives ResetGhost sends no replacement.
Routine GhostSpawner::UpdateGhostDataRoutine() {
    return ghostApi->GetGhostsRoutine(
        lastMapSo->LastMapId,
        [so = so](std::optional<ResultGetGhosts> reply, const std::string&) { so->ghostsData = std::move(reply); });
}
