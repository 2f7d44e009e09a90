#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/StateAsset.h"

/// Posts the administrator's forms, and hands the reply on as text.
class HttpHelperSO : public StateAsset {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    /// Posts a URL-encoded form and calls back with the reply. An error is logged and fails the routine instead.
    Routine Post(std::string url, Params postParams, std::function<void(const std::string&)> cb);
};
