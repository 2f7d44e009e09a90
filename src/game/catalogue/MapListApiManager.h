#pragma once

#include "engine/core/Component.h"
#include "engine/core/StateAsset.h"
#include "game/catalogue/MapListData.h"

class AdminSO;
class ApiConfigSO;

namespace ListType {
inline constexpr const char* recents = "-";  ///< Not one of the service's: it has no pages.

// The name goes in as one path segment.
std::string Season(std::string_view season);
std::string Search(std::string_view term);

inline bool IsSeason(std::string_view type) { return type.starts_with("season/"); }
}  // namespace ListType

/// Asks the catalogue for pages of its lists.
class MapListApiManager : public Component {
public:
    Asset<ApiConfigSO> apiConfigSO;
    Asset<AdminSO> adminSo;
    MapListData resMapListData;  ///< The last page.

    /// Fails, without calling back, when no readable page comes.
    Routine GetMapListRoutine(std::string type, int idx, int limit, std::function<void(const MapListData&)> cb);
};
