#pragma once

#include "engine/core/StateAsset.h"

struct GhostsCfg {
    bool ingame_enabled = false;  ///< Ghosts are listed and replayed.
    bool upload_enabled = false;  ///< Runs are recorded and uploaded.
    int min_count = 0;            ///< Ghosts replayed at once.
    int max_count = 0;            ///< Exclusive.
    int upload_min_time = 0;      ///< Seconds.
    int upload_max_time = 0;
    int upload_min_distance = 0;  ///< Centimetres, in a straight line from a run's start to its end.
    bool use_temp_nicks = false;  ///< Ghosts wear nicks from the list reply instead of their own.

    constexpr void Fields(auto& field) {
        field("ingame_enabled", ingame_enabled);
        field("upload_enabled", upload_enabled);
        field("min_count", min_count);
        field("max_count", max_count);
        field("upload_min_time", upload_min_time);
        field("upload_max_time", upload_max_time);
        field("upload_min_distance", upload_min_distance);
        field("use_temp_nicks", use_temp_nicks);
    }
};

/// The ghosts' settings, from the remote configuration.
class GhostsSO : public StateAsset {
public:
    GhostsCfg cfg;
};
