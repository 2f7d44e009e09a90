#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/StateAsset.h"

class ApiConfigSO;

/// Asks the catalogue which seasons there are.
class SeasonsApiSO : public StateAsset {
public:
    struct Season {
        std::string _id;
        std::string seasonname;
        bool active = false;

        constexpr void Fields(auto& field) {
            field("_id", _id);
            field("seasonname", seasonname);
            field("active", active);
        }
    };

    struct Seasons {
        std::vector<Season> seasons;
        std::string res;

        constexpr void Fields(auto& field) {
            field("seasons", seasons);
            field("res", res);
        }
    };

    Asset<ApiConfigSO> apiConfigSO;
    Seasons activeSeasons;  ///< The last reply.

    /// Fails, without calling back, when no readable reply comes.
    Routine FetchSeasons(std::function<void(const Seasons&)> cb);
};
