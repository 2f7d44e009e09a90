#pragma once

#include "engine/core/Component.h"
#include "engine/core/StateAsset.h"
#include "engine/data/Files.h"
#include "game/catalogue/MapListData.h"

class ApiConfigSO;

struct RecentsData {
    std::vector<std::string> list_recents;  ///< Map names, newest first.

    constexpr void Fields(auto& field) { field("list_recents", list_recents); }
};

/// Remembers the maps that were played last, and asks the catalogue about them.
class Recents : public Component {
public:
    static inline ProcessWide<Ref<Recents>> i;
    static inline ProcessWide<RecentsData> rd;

    Asset<ApiConfigSO> apiConfigSO;
    std::string json;  ///< What the file holds; empty while there is none.
    Path jsonPath;
    MapListData resRecentsData;

    /// Puts the name first and writes the file. A failed write is only logged.
    void Add(const std::string& s);
    /// Reaches the file with the next Add.
    void Remove(const std::string& s);

    /// Fails, without calling back, when no readable reply comes.
    Routine GetRecentMapInfoRoutine(std::string recents_json, std::function<void(const MapListData&)> cb);

    void Start() override;

private:
    /// Keeps the newest names and writes them. A failed write is only logged.
    void Save();
};
