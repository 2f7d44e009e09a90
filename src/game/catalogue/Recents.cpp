#include "game/catalogue/Recents.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

namespace {
constexpr int mostRecents = 25;
}

void Recents::Start() {
    i = this;
    jsonPath = Platform::Get().folders.persistent / "userdata" / "recents.json";
    std::filesystem::create_directories(jsonPath.parent_path());
    if (!Files::Exists(jsonPath)) return;
    std::string text = Files::Read(jsonPath);
    try {
        rd = FromJson<RecentsData>(text);
    } catch (const JsonError& error) {
        return Files::SetAside(jsonPath, error.what());  // The list in memory stays as it was.
    }
    json = std::move(text);
}

void Recents::Add(const std::string& s) {
    std::vector<std::string>& names = rd->list_recents;
    std::erase(names, s);
    names.insert(names.begin(), s);
    names.resize(std::min<std::size_t>(names.size(), mostRecents));
    json = ToJson(*rd);
    Guarded([this] { Files::Write(jsonPath, json); });
}

void Recents::Remove(const std::string& s) {
    Log::Info("Recents.Remove : {}", s);
    std::erase(rd->list_recents, s);
}

Routine Recents::GetRecentMapInfoRoutine(std::string recents_json, std::function<void(const MapListData&)> cb) {
    if (recents_json.empty()) recents_json = ToJson(*rd);
    Http::Request request = Http::Post(apiConfigSO->urlMapListRecentsApi, Http::Form().Add("recents", recents_json));
    Log::Info("recents_json: {}", recents_json);
    return WebCall<MapListData>(std::move(request), {},
                                [this, cb = std::move(cb)](MapListData reply, const std::string&) {
                                    reply.KeepFirst(mostRecents);  // No more can have been asked about.
                                    resRecentsData = std::move(reply);
                                    cb(resRecentsData);
                                });
}
