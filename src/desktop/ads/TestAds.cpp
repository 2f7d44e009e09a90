/*
 * Answers the game's two ad interfaces from the words in an AdStock, with panels in place of real
 * ads. TestPackage acts at once within each call, while TestMediation puts its load and display
 * events off through Soon, so callers meet them after the call has returned. In the mediation,
 * Load puts a format into the ready set and Show takes it out again, so each Show needs a Load
 * before it.
 */
#include "desktop/ads/TestAds.h"

#include <map>
#include <set>

#include "desktop/ads/TestAdPanel.h"
#include "engine/platform/Ads.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float rewardedSeconds = 5;
constexpr int noFill = 204, cannotDisplay = -23;  ///< Error codes.

// A "failing" stock counts as an ad here, so it loads and reports itself available; the Show
// methods turn it down later.
bool HasAd(const std::string& stock) { return stock == "ready" || stock == "failing"; }

class TestPackage : public AdPackage {
public:
    explicit TestPackage(AdStock stock) : stock(std::move(stock)) {}

    void Initialize() override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    bool IsInterstitialAvailable() const override { return initialized && HasAd(stock.interstitial); }
    bool IsRewardedAvailable() const override { return initialized && HasAd(stock.rewarded); }

    void ShowInterstitial(std::function<void()> closed, std::optional<Network> network) override {
        // Indexed by the network's numeric value, so the names must stay in the order of the enum.
        // Without a network, AdMob's name is shown.
        constexpr const char* names[]{"AdMob", "the second network", "Facebook"};
        if (!IsInterstitialAvailable() || stock.interstitial == "failing") return Report("no interstitial to show");
        const char* name = names[static_cast<int>(network.value_or(Network::AdMob))];
        ShowTestAd(fmt::format("Interstitial from {}", name), 0, [closed](bool) {
            if (closed) closed();
        });
    }

    // The caller gets an answer on both paths: from the panel when it is closed, or false before
    // this returns if there is nothing to show.
    void ShowRewarded(std::function<void(bool)> completed) override {
        if (IsRewardedAvailable() && stock.rewarded == "ready")
            return ShowTestAd("Rewarded video", rewardedSeconds, std::move(completed));
        Report("no rewarded video to show");
        completed(false);
    }

private:
    void Report(const char* what) const {
        if (settings.debug) Log::Info("Test ads: {}", what);
    }

    AdStock stock;
    bool initialized = false;
};

class TestMediation : public AdMediation {
public:
    explicit TestMediation(AdStock stock) : stock(std::move(stock.mediation)) {}

    void SetSdkKey(const std::string& key) override { hasKey = !key.empty(); }
    void SetHasUserConsent(bool given) override { consent = given ? Consent::Accept : Consent::Deny; }
    void SetVerboseLogging(bool on) override { verbose = on; }
    bool IsInitialized() const override { return started; }

    void Initialize() override {
        // The exchange lets only the first call through, even while the answer is still on its
        // way.
        if (std::exchange(starting, true)) return;
        Soon([this] {
            // Set before the event is raised, so listeners that ask IsInitialized already get
            // true.
            started = true;
            initialized.Raise();
        });
    }

    void ShowMediationDebugger() override {
        ShowTestAd(fmt::format("Mediation debugger: key {}, consent {}, stock {}", hasKey ? "set" : "not set",
                               ConsentName(consent), stock),
                   0, [](bool) {});
    }

    // The unit's name is only logged: readiness is kept by format, so two units of one format
    // share a single entry, and loading twice before a Show still gives one ad.
    void Load(Format format, const std::string& unitId) override {
        if (verbose) Log::Info("Test ads: loading unit '{}'", unitId);
        Soon([this, format] {
            if (!HasAd(stock)) return On(format).loadFailed.Raise(noFill);
            // Entered before the event, so a listener may call Show straight from `loaded`.
            ready.insert(format);
            On(format).loaded.Raise();
        });
    }

    bool IsReady(Format format, const std::string&) const override { return ready.contains(format); }

    void Show(Format format, const std::string&) override {
        Events& events = On(format);
        // The erase comes first and so uses up the ad even when the stock is "failing". After one
        // Load and two Shows, the second Show finds nothing to erase and reports displayFailed.
        if (!ready.erase(format) || stock == "failing")
            return Soon([&events] { events.displayFailed.Raise(cannotDisplay); });

        const bool rewards = format == Format::Rewarded;
        Soon([&events] { events.displayed.Raise(); });
        // An interstitial lasts 0 seconds and can be closed at once. A rewarded video raises
        // `rewarded` only if it stayed up for its 5 seconds, and does so before `hidden`, which
        // comes either way.
        ShowTestAd(rewards ? "Mediated rewarded video" : "Mediated interstitial", rewards ? rewardedSeconds : 0,
                   [&events, rewards](bool watched) {
                       if (rewards && watched) events.rewarded.Raise();
                       events.hidden.Raise();
                   });
    }

    void CreateStrip(Strip strip, const std::string&) override {
        // A strip that already stands is not built twice. Only "ready" makes one, so with any
        // other stock SetStripVisible finds nothing to switch.
        if (strips[strip] || stock != "ready") return;
        strips[strip] = strip == Strip::Banner ? MakeTestStrip("Banner", Anchor::Top, {480, 60})
                                               : MakeTestStrip("Medium rectangle", Anchor::Bottom, {300, 250});
    }

    void SetStripVisible(Strip strip, bool visible) override {
        if (strips[strip]) strips[strip]->SetActive(visible);
    }

private:
    /// Like the real thing, it answers later.
    void Soon(std::function<void()> answer) {
        // Made with the first answer and kept across scenes, so that an answer still waiting is
        // not lost when the scene changes.
        if (!clock) {
            clock = Object::Create("TestMediation").Add<Component>();
            clock->Owner().KeepAcrossScenes();
        }
        clock->After(0, std::move(answer));
    }

    std::string stock;
    Consent consent = Consent::Unset;
    bool hasKey = false, verbose = false, starting = false, started = false;
    std::set<Format> ready;
    std::map<Strip, Ref<Object>> strips;
    Ref<Component> clock;
};

}  // namespace

std::shared_ptr<AdPackage> MakeTestAdPackage(AdStock stock) { return std::make_shared<TestPackage>(std::move(stock)); }

std::shared_ptr<AdMediation> MakeTestAdMediation(AdStock stock) {
    return std::make_shared<TestMediation>(std::move(stock));
}
