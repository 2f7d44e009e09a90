#include "engine/data/Preferences.h"
#include "engine/ui/Control.h"
#include "game/ads/PopAd.h"
#include "game/ads/VoteSystem.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class RatingPrompt : public GameTest {
protected:
    void SetUp() override {
        services.Configure(R"({"vote_show_win": [3, 15, 30]})");
        BootToMenu();
    }

    bool AsksAfter(int wins) {
        Preferences::SetInt("GamesWon", wins);
        Open("MenuScene");
        return Visible("Vote");
    }

    /// The buttons of the prompt that the player can press now, but the stars.
    std::vector<std::string> WaysOut() {
        std::vector<std::string> names;
        for (const Button* button : FindAll<Button>()) {
            const std::string& name = button->Owner().name;
            for (const Object* up = &button->Owner(); up && !name.starts_with("btnStar"); up = up->Parent())
                if (up->name == "Vote") {
                    names.push_back(name);
                    break;
                }
        }
        return names;
    }
};

}  // namespace

TEST_F(RatingPrompt, ReturnsAtEachThresholdUntilThePlayerHasRated) {
    EXPECT_FALSE(AsksAfter(2));
    EXPECT_TRUE(AsksAfter(3));
    Click("btnVoteLater");
    EXPECT_FALSE(AsksAfter(14));

    EXPECT_TRUE(AsksAfter(15));
    EXPECT_THAT(WaysOut(), ElementsAre("btnVoteLater"));
    Click("btnStar2");
    EXPECT_THAT(WaysOut(), ElementsAre("btnVoteClose"));
    Click("btnStar3");
    EXPECT_THAT(WaysOut(), ElementsAre("btnVoteInStore"));
    Screenshot("rating");
    Click("btnVoteInStore");
    EXPECT_THAT(browser->opened, ElementsAre("market://details?id=com.stridefall.online"));
    AdvanceUntil([&] {
        return std::ranges::any_of(services.Statistics("SingleEvent"), [](const Services::Form& form) {
            return form["message"] == "vote button clicked vote-btn-vote star-3";
        });
    });

    EXPECT_FALSE(AsksAfter(30));
}

TEST_F(RatingPrompt, ThresholdsPassedTogetherAskOnce) {
    EXPECT_TRUE(AsksAfter(16));
    EXPECT_EQ(Preferences::GetInt("VoteShown"), 15);
    EXPECT_FALSE(AsksAfter(29));
}

TEST_F(RatingPrompt, ClosingAfterFewStarsEndsItUntilADeveloperResetsIt) {
    ASSERT_TRUE(AsksAfter(3));
    Click("btnStar1");
    Tap(Key::Escape);
    EXPECT_THAT(browser->opened, testing::IsEmpty());
    EXPECT_FALSE(AsksAfter(30));

    The<VoteSystem>().dbg_reset = true;
    for (int wins = 0; wins <= 3; ++wins) {
        Step();
        EXPECT_EQ(Visible("Vote"), wins == 3);
        The<VoteSystem>().dbg_wonGame = true;
    }
}

using OtherGamePopUp = GameTest;

TEST_F(OtherGamePopUp, ComesOnceAfterFiveMinutesAndCanBeClosedThreeSecondsLater) {
    BootToMenu();
    The<PopAdCounter>().counter = 297;
    Open("MenuScene");
    EXPECT_FALSE(Visible("OtherGame"));
    AdvanceUntil([&] { return Visible("OtherGame"); }, 4s);
    EXPECT_FALSE(Visible("btnCloseOtherGame"));
    Advance(3s);
    Screenshot("other-game");
    Click("btnOtherGameStore");
    EXPECT_EQ(browser->opened.size(), 1u);
    Click("btnCloseOtherGame");

    BootToMenu();
    The<PopAdCounter>().counter = 300;
    Advance(2s);
    EXPECT_FALSE(Visible("OtherGame"));
}
