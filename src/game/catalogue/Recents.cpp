#include "game/catalogue/Recents.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

namespace {

constexpr std::size_t mostRecents = 25;

}  // namespace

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
    // A file that grew past its bound would be read whole at every start, and posted whole at every look.
    if (rd->list_recents.size() > mostRecents) Save();
}

void Recents::Add(const std::string& s) {
    std::vector<std::string>& names = rd->list_recents;
    std::erase(names, s);
    names.insert(names.begin(), s);
    Save();
}

void Recents::Save() {
    std::vector<std::string>& names = rd->list_recents;
    names.resize(std::min(names.size(), mostRecents));
    json = ToJson(*rd);
    Guarded([this] { Files::Write(jsonPath, json); });
}

void Recents::Remove(const std::string& s) {
    Log::Info("Recents.Remove : {}", s);
    std::erase(rd->list_recents, s);
}

Routine Recents::GetRecentMapInfoRoutine(std::string recents_json, std::function<void(const MapListData&)> cb) {
    if (recents_json.empty()) recents_json = ToJson(*rd);
    std::size_t asked = 0;  // A text that cannot be read names no map.
    try {
        asked = FromJson<RecentsData>(recents_json).list_recents.size();
    } catch (const JsonError&) {
    }
    Http::Request request = Http::Post(apiConfigSO->urlMapListRecentsApi, Http::Form().Add("recents", recents_json));
    Log::Info("recents_json: {}", recents_json);
    return WebCall<MapListData>(std::move(request), {},
                                [this, asked, cb = std::move(cb)](MapListData reply, const std::string&) {
                                    reply.KeepFirst(static_cast<int>(asked));  // One map for each name at most.
                                    resRecentsData = std::move(reply);
                                    cb(resRecentsData);
                                });
}
