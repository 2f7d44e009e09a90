#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// The reachability check's settings, from the remote configuration.
class InternetCheckSO : public StateAsset {
public:
    std::string internet_check_url = "https://reach.stridefall.example/check.json";
    bool internet_check = true;
    int internet_check_interval = 10;  ///< Seconds.
};
