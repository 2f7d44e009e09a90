#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

/// The player's answer on personalised ads.
enum class Consent { Unset, Accept, Deny };

const char* ConsentName(Consent consent);

/// The aggregation package: it keeps the consent and shows ads of several networks. Callbacks come on the main thread.
class AdPackage {
public:
    enum class Network { AdMob, Second, Facebook };

    struct Settings {
        struct {
            std::string interstitialId, rewardedId;
            bool patched = false;  ///< Configured remotely.
        } adMob;
        struct {
            std::string gameId;
            bool patched = false;
        } secondNetwork;
        bool debug = false;
    };

    virtual ~AdPackage() = default;

    // The answer is kept in the preferences.
    static bool ConsentWasSet();
    static Consent GetConsent();
    static void SetConsent(bool granted);

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsInterstitialAvailable() const = 0;
    /// From any network, unless one is named. Without an ad nothing happens.
    virtual void ShowInterstitial(std::function<void()> closed, std::optional<Network> network = {}) = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded(std::function<void(bool watched)> completed) = 0;

    Settings settings;
};

/// The mediation SDK. Its events come on the main thread, never from inside a call.
class AdMediation {
public:
    enum class Format { Interstitial, Rewarded };
    enum class Strip { Banner, Rectangle };  ///< Top centre on black; bottom centre.

    struct Events {
        Event<> loaded, displayed, clicked, rewarded, hidden;
        Event<int> loadFailed, displayFailed;  ///< With an error code.
    };

    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialize() = 0;
    /// True once `initialized` has been raised.
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(Format format, const std::string& unitId) = 0;
    virtual bool IsReady(Format format, const std::string& unitId) const = 0;
    virtual void Show(Format format, const std::string& unitId) = 0;

    /// It starts hidden.
    virtual void CreateStrip(Strip strip, const std::string& unitId) = 0;
    virtual void SetStripVisible(Strip strip, bool visible) = 0;

    Events& On(Format format) { return format == Format::Interstitial ? interstitial : rewarded; }

    Event<> initialized;

private:
    Events interstitial, rewarded;
};
