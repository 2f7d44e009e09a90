#include "catalogue/MenuTest.h"
#include "game/startup/GameStateSO.h"

namespace {

class LevelSkip : public MenuTest {
protected:
    void SetUp() override {
        for (const char* name : {"One", "Two"})
            Publish({.name = name, .file = Course().Floor(2).Lava(3).Text(), .featured = 1, .season = "S1"});
    }

    void Enter(const std::string& adType, AdStock stock, const std::string& list, const std::string& map) {
        profile.ads = std::move(stock);
        services.Configure(fmt::format(
            R"({{"skipLevelAdType": "{}", "skipLevelSeconds": 3, "skipLevelDeaths": 2, "waitfirst": 999}})", adType));
        EnterMenu();
        if (!list.empty()) OpenList(list);
        Click(Card(map));
        AwaitScene("GameScene");
        Settle();
    }

    /// Dies, and says whether the window then offers the skip.
    bool OfferedAfterADeath() {
        Tap(Key::R);
        HoldUntil(Key::W, [&] { return Visible("EndOfRun"); });
        Advance(3s);
        return Visible("btnSkipLevel");
    }
};

}  // namespace

TEST_F(LevelSkip, EachKindLeadsToTheNextMapOnceItsAdIsDone) {
    const struct {
        std::string adType;
        AdStock stock;
        std::string ad, reported;
    } cases[]{{"none", {}, "", ""},
              {"inters", {"ready", "ready"}, "Interstitial", "Inters"},
              {"rewarded", {"ready", "ready"}, "Rewarded video", "Rewarded"},
              {"rewardedinters", {"ready", "ready"}, "Rewarded video", "RewardedInters"},
              {"rewardedinters", {"ready", "none"}, "Interstitial", "RewardedInters"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.adType);
        const std::size_t reports = services.Statistics("SkipLevel").size();
        Enter(row.adType, row.stock, "btnMenuPlay", "One");
        EXPECT_FALSE(OfferedAfterADeath());
        ASSERT_TRUE(OfferedAfterADeath());

        if (row.ad == "Rewarded video") {
            Click("btnSkipLevel");
            Click("btnCloseTestAd");
            EXPECT_TRUE(Visible("btnSkipLevel")) << "An ad that was stopped early earns nothing";
        }
        Click("btnSkipLevel");
        if (!row.ad.empty()) {
            EXPECT_TRUE(Sees(row.ad));
            Advance(5s);
            Click("btnCloseTestAd");
            AdvanceUntil([&] { return services.Statistics("SkipLevel").size() > reports; });
            EXPECT_EQ(services.Statistics("SkipLevel").back()["SkipLeveAdType"], row.reported);
        }
        AdvanceUntil([] { return GameStateSO::i->SeasonMapIdx == 1; });
        EXPECT_EQ(services.Statistics("SkipLevel").size(), reports + !row.ad.empty());
    }
}

TEST_F(LevelSkip, IsNotOfferedWithoutAnAdOutsideASeasonOrOnItsLastMap) {
    const std::array<std::string, 3> cases[]{
        {"rewarded", "btnMenuPlay", "One"}, {"none", "", "One"}, {"none", "btnMenuPlay", "Two"}};
    for (const auto& [adType, list, map] : cases) {
        Enter(adType, {}, list, map);
        OfferedAfterADeath();
        EXPECT_FALSE(OfferedAfterADeath()) << adType << " " << list << " " << map;
    }
}
