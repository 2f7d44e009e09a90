#include "catalogue/MenuTest.h"
#include "robustness/Mutations.h"
#include "robustness/Samples.h"
#include "robustness/Watch.h"

namespace {

/// The real game, whose services answer with damaged documents. Errors in the log are what such replies may well
/// cause; what counts is that the game goes on, that a good reply afterwards is taken as before, and that its folders
/// hold all it writes.
class DamagedReplies : public MenuTest {
protected:
    void SetUp() override {
        AllowError("");
        tower = Publish({.name = "Tower", .nick = "Ann", .featured = 2, .season = "S1"});
        Publish({.name = "Hill", .season = "S1"});
        services.store.AddSeason({.name = "S1", .title = "Season One"});
    }

    /// Answers `path` with damages of its real reply, one for each call of `use`.
    void Damage(const std::string& path, const std::string& sample, const std::function<void()>& use) {
        Mutator mutator({Fetch(services.Url() + sample)});
        const Stopwatch clock;
        const int count = Mutator::Count(8);
        for (int i = 0; i < count; ++i) {
            services.Answer(path, mutator.Next());
            use();
        }
        services.Restore(path);
        fmt::print("{:>16}: {:4} damaged replies in {:5.1f} s\n", path, count, clock.Seconds());
    }

    void TearDown() override {
        MenuTest::TearDown();
        EXPECT_THAT(watch.Changes(), testing::IsEmpty());
    }

    Services::StoredMap tower;
    const FolderWatch watch{{platform.folders.assets}};
};

}  // namespace

TEST_F(DamagedReplies, TheGameStartsListsAndOpensMapsAsWellAsItCan) {
    Damage("/check", "/check", [&] {
        Launch();
        if (Visible("PrivacyPanel")) AcceptPrivacyTerms();
        Advance(3s);
    });
    EnterMenu();

    for (const auto& [path, sample] : {std::pair{"/maps/", "/maps/new/0?limit=10"}, {"/seasons", "/seasons"}})
        Damage(path, sample, [&] {
            OpenList("btnTabNew");
            OpenList("btnTabFeaturedSeason");
        });

    using Paths = std::pair<std::string, std::string>;
    for (const auto& [path, sample] : {Paths{"/match", "/match/Tower"},
                                       {"/files/", "/files/" + tower.id + ".json"},
                                       {"/ghosts/", "/ghosts/" + tower.id}})
        Damage(path, sample, [&] {
            Open("MenuScene");
            Settle();
            OpenList("btnTabNew");
            Click(Card("Tower"));
            AdvanceUntil([&] { return Visible("btnLaunchFailureOk") || FindWithTag("Player"); });
            Advance(1s);
        });

    Open("MenuScene");
    Settle();
    OpenList("btnTabNew");
    Click(Card("Tower"));
    AwaitScene("GameScene");
}
