#include "game/ads/AdLoader.h"

#include "engine/platform/Platform.h"

namespace {

constexpr int slowestRetry = 6;  ///< 2 to this power, in seconds.

AdMediation& Sdk() { return *Platform::Get().adMediation; }

}  // namespace

AdLoader::AdLoader(AdMediation::Format format, std::string unitId, std::string logSuffix)
    : format(format), unitId(std::move(unitId)), logSuffix(std::move(logSuffix)) {}

const char* AdLoader::Kind() const { return format == AdMediation::Format::Rewarded ? "Rewarded ad" : "Interstitial"; }

void AdLoader::Begin() {
    AdMediation::Events& events = Sdk().On(format);
    events.loaded.Add(*this, &AdLoader::OnLoaded);
    events.loadFailed.Add(*this, &AdLoader::OnLoadFailed);
    events.displayFailed.Add(*this, &AdLoader::OnDisplayFailed);
    events.hidden.Add(*this, &AdLoader::OnHidden);
    Load();
}

void AdLoader::Show() {
    const bool ready = Sdk().IsReady(format, unitId);
    onStatus.Raise(ready ? "Showing" : "Ad not ready");
    if (ready) Sdk().Show(format, unitId);
}

void AdLoader::Load() {
    onStatus.Raise("Loading...");
    Sdk().Load(format, unitId);
}

void AdLoader::OnLoaded() {
    onStatus.Raise("Loaded");
    Log::Info("{} loaded{}", Kind(), logSuffix);
    retryAttempt = 0;
}

void AdLoader::OnLoadFailed(int code) {
    retryAttempt = std::min(retryAttempt + 1, slowestRetry);
    const int delay = 1 << retryAttempt;
    onStatus.Raise(fmt::format("Load failed: {}\nRetrying in {}s...", code, delay));
    Log::Info("{} failed to load with error code: {}{}", Kind(), code, logSuffix);
    // Two loaders of one unit hear each other's failures; each keeps a single retry, or they would multiply.
    CancelTimers(&AdLoader::Load);
    After(delay, &AdLoader::Load);
}

void AdLoader::OnDisplayFailed(int code) {
    Log::Info("{} failed to display with error code: {}{}", Kind(), code, logSuffix);
    Load();
}

void AdLoader::OnHidden() {
    Log::Info("{} dismissed", Kind());
    Load();
}
