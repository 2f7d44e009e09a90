#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Ads.h"

/// Keeps one ad unit of the mediation SDK loaded: again at once after a show, and ever more slowly while loads fail.
class AdLoader : public Component {
public:
    /// `logSuffix` tells the users' log lines apart.
    AdLoader(AdMediation::Format format, std::string unitId, std::string logSuffix = "");

    /// What it is doing, in words for a developer.
    Event<std::string> onStatus;

    /// Once the SDK has started.
    void Begin();
    void Show();

private:
    void Load();
    void OnLoaded();
    void OnLoadFailed(int code);
    void OnDisplayFailed(int code);
    void OnHidden();
    const char* Kind() const;

    AdMediation::Format format;
    std::string unitId;
    std::string logSuffix;
    int retryAttempt = 0;  ///< Load failures in a row.
};
