#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/data/Files.h"
#include "game/catalogue/AdminSO.h"
#include "game/ghosts/GhostData.h"
#include "game/startup/ApiConfigSO.h"

/// One listed ghost.
struct GhostDoc {
    std::string nick;
    std::string filename;  ///< Relative to `urlGhostsBase`.

    constexpr void Fields(auto& field) {
        field("nick", nick);
        field("filename", filename);
    }
};

struct ResultGetGhosts {
    std::vector<GhostDoc> ghosts;
    std::vector<std::string> nicks;  ///< May be shown instead of the real ones.

    constexpr void Fields(auto& field) {
        field("ghosts", ghosts);
        field("nicks", nicks);
    }
};

struct ResultGhostUpload {
    std::string res, error;

    constexpr void Fields(auto& field) {
        field("res", res);
        field("error", error);
    }
};

/// The client of the ghost service. Callbacks also get the reply's text, or that of the network or HTTP error.
/// A reply that cannot be read ends the routine without a callback.
class GhostApi : public Component {
public:
    using ListCallback = std::function<void(std::optional<ResultGetGhosts>, const std::string&)>;
    using UploadCallback = std::function<void(const ResultGhostUpload&, const std::string&)>;

    Asset<ApiConfigSO> apiConfigSO;
    Asset<AdminSO> adminSo;
    ResultGetGhosts resGhosts;  ///< The last list that was read.

    Routine GetGhostsRoutine(std::string mapid, ListCallback cb);
    Routine SendRecordingRoutine(GhostData gd, Path filename, UploadCallback cb);
};
