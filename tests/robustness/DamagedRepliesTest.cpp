#include "catalogue/MenuTest.h"
#include "game/ads/VideoAdsJson.h"
#include "game/ghosts/GhostApi.h"
#include "game/ghosts/GhostPlayer.h"
#include "robustness/Mutations.h"
#include "robustness/Samples.h"
#include "robustness/Watch.h"

namespace {

/// The real game, whose services answer with damaged documents. Errors in the log are what such replies may well
/// cause; what counts is that the game goes on, that a good reply afterwards is taken as before, and that its folders
/// hold all it writes.
class DamagedReplies : public MenuTest {
protected:
    /// A path that is answered with damage, and the request whose real reply is damaged.
    struct Reply {
        std::string path;
        Http::Request sample;
    };

    void SetUp() override {
        AllowError("");
        tower = Publish({.name = "Tower", .nick = "Ann", .featured = 2, .season = "S1"});
        Publish({.name = "Hill", .season = "S1"});
        services.store.AddSeason({.name = "S1", .title = "Season One"});
        GhostData run{.nick = "Ann", .type = "king"};
        for (int i = 0; i < 40; ++i) run.moves.push_back({0, 1000, 100 * i, 0, 1000});
        services.store.AddGhost({tower.id, "Ann"}, ToJson(run));
    }

    void TearDown() override {
        MenuTest::TearDown();
        EXPECT_THAT(watch.Changes(), testing::IsEmpty());
    }

    /// Answers each path with a new damage of its real reply before each call of `use`.
    void Damage(const std::vector<Reply>& replies, const std::function<void()>& use) {
        std::vector<Mutator> mutators;
        std::string paths;
        for (const auto& [path, sample] : replies) {
            Http::Request request = sample;
            request.url = services.Url() + sample.url;
            mutators.emplace_back(std::vector{Fetch(request.url, request)});
            paths += " " + path;
        }
        const Stopwatch clock;
        const int count = Mutator::Count(8);
        for (int i = 0; i < count; ++i) {
            for (std::size_t reply = 0; reply < replies.size(); ++reply)
                services.Answer(replies[reply].path, mutators[reply].Next());
            use();
        }
        std::string asked;
        for (const Reply& reply : replies) {
            services.Restore(reply.path);
            asked += fmt::format(" {}", services.Requests(reply.path).size());
        }
        fmt::print("{:4} rounds of damaged replies to{} in {:.1f} s; asked{}\n", count, paths, clock.Seconds(), asked);
    }

    /// The menu's tab, after closing what a damaged reply may have opened over it.
    void OpenTab(const std::string& tab) {
        for (int tries = 0;; ++tries) {
            try {
                return OpenList(tab);
            } catch (const std::runtime_error& error) {
                if (tries == 3) throw;
                fmt::print("{}, so Escape\n", error.what());
                Tap(Key::Escape);
                Settle();
            }
        }
    }

    void OpenTower() {
        Open("MenuScene");
        Settle();
        OpenTab("btnTabNew");
        Click(Card("Tower"));
        AdvanceUntil([&] { return Visible("btnLaunchFailureOk") || FindWithTag("Player"); });
    }

    Services::StoredMap tower;
    const FolderWatch watch{{platform.folders.assets}};
};

Http::Request Get(std::string path) { return Http::Get(std::move(path)); }

}  // namespace

TEST_F(DamagedReplies, TheGameStartsListsOpensAndJoinsMapsAsWellAsItCan) {
    const auto start = [&] {
        credentials->entries.clear();  // So that each start asks for a new user key.
        Launch();
        if (Visible("PrivacyPanel")) AcceptPrivacyTerms();
        try {
            AdvanceUntil([&] { return Visible("btnMenuPlay"); }, 10s);
            Settle();
        } catch (const std::runtime_error&) {  // Some damage keeps the menu away, and that is not what this asks.
        }
    };
    Damage({{"/check", Get("/check")}}, start);
    Damage(
        {{"/new_ukey", Get("/new_ukey")},
         {"/videoads.json", Get("/videoads.json")},
         {"/newstat", Http::Post("/newstat", Http::Form().Add("STATNAME", "GameStarted").Add("game", "stridefall"))}},
        start);
    EnterMenu();

    Damage({{"/maps/", Get("/maps/new/0?limit=10")}, {"/seasons", Get("/seasons")}}, [&] {
        OpenTab("btnTabNew");
        OpenTab("btnTabFeaturedSeason");
    });

    for (const Reply& reply : {Reply{"/match", Get("/match/Tower")},
                               {"/files/", Get("/files/" + tower.id + ".json")},
                               {"/ghosts/", Get("/ghosts/" + tower.id)},
                               {"/code/", Get("/code/eu1/Tower")}})
        Damage({reply}, [&] {
            OpenTower();
            Advance(1s);
        });

    const std::string ghost =
        "/files/" + FromJson<ResultGetGhosts>(Fetch(services.Url() + "/ghosts/" + tower.id)).ghosts.at(0).filename;
    Damage({{ghost, Get(ghost)}}, [&] {
        OpenTower();
        Advance(2s);
    });

    const std::string code = std::to_string(services.store.RoomCode(tower));
    Damage({{"/room/", Get("/room/" + code)}}, [&] {
        Open("MenuScene");
        Settle();
        Tap(Key::J);
        for (const char digit : code) Tap(DigitKey(digit - '0'));
        Tap(Key::Enter);
        Advance(2s);
    });

    OpenTower();
    EXPECT_TRUE(FindWithTag("Player")) << "A good reply is taken as before";
}

TEST_F(DamagedReplies, AGhostFileThatCameDamagedIsFetchedAgain) {
    EnterMenu();
    const std::string ghost =
        "/files/" + FromJson<ResultGetGhosts>(Fetch(services.Url() + "/ghosts/" + tower.id)).ghosts.at(0).filename;
    services.Answer(ghost, R"({"nick":"Ann","moves":[{"x":0,"y":10)");
    OpenTower();
    // The download keeps real time: until it is in, a second opening would share it.
    AdvanceUntil([&] { return Logged("is damaged"); });
    EXPECT_FALSE(FindFirst<GhostPlayer>());

    services.Restore(ghost);
    OpenTower();
    AdvanceUntil([&] { return FindFirst<GhostPlayer>(); });
}

TEST_F(DamagedReplies, AVideoThatCameDamagedIsFetchedAgain) {
    VideoAdsJson ads;
    const std::string video = "/videos/clip.mp4";
    ads.ads = {
        {"a", "Game A", "https://store.example/a", "", "",
         services.AddVideo("clip.mp4", Files::Read(platform.folders.assets / "../tests/ads/red-then-blue.mp4"))}};
    ads.publishers = {{.pubid = "stridefall", .rates = {{"a", 5}}}};
    services.SetVideoAds(ToJson(ads));

    services.Answer(video, "not a video");
    EnterMenu();
    AdvanceUntil([&] { return Logged("cannot be played"); });
    EXPECT_FALSE(Visible("btnVideoAd"));

    services.Restore(video);
    EnterMenu();
    AdvanceUntil([&] { return Visible("btnVideoAd"); });
}
