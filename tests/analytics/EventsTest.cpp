#include <fmt/ranges.h>

#include "engine/data/Preferences.h"
#include "game/ads/SkipLevelAdsSO.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/multiplayer/InviteUiSO.h"
#include "game/startup/GameStateSO.h"
#include "support/GameTest.h"

namespace {

constexpr Asset<AnalyticsManagerSO> manager;
constexpr Asset<AnalyticsSO> state;

const std::string ids = "guidInstall guidInstallSub guidSession ";
const std::string mode = "GameMode SeasonName SeasonMapIdx";
const std::string lastMap = "LastMapName LastMapId LastMapNick LastMapVersion LastMapFeatured";
const std::string vote =
    "event " + ids + "nick level message minute_total lang_active lang_device voteshown_gameswon voteshown_count";

struct Row {
    std::string name;
    std::function<Routine()> send;
    std::string fields;
    std::map<std::string, std::string> values;
};

const std::vector<Row> catalogue{
    {"GameStarted",
     [] { return manager->SendGameStarted(); },
     ids + "deviceid nick level total_sessions new_player application_version application_platform",
     {{"total_sessions", "2"}, {"new_player", "False"}}},
    {"AuthInfo",
     [] { return manager->SendAuthInfo(); },
     ids + "deviceid nick level version mapFormatVersion installerName installMode socialId userName operatingSystem "
           "graphicsDeviceType graphicsDeviceName graphicsDeviceVendor supportsInstancing",
     {{"socialId", "12345"}, {"supportsInstancing", "True"}}},
    {"SkipLevel",
     [] { return manager->SendSkipLevelAds(SkipLeveAdType::RewardedInters); },
     ids + "deviceid nick level " + mode + " SkipLeveAdType",
     {{"SkipLeveAdType", "RewardedInters"}, {"GameMode", "Season"}}},
    {"SeasonMapUnlock",
     [] { return manager->SendSeasonUnlock("S9", "4"); },
     ids + "deviceid nick level SeasonName unlockedMapIdx",
     {{"SeasonName", "S9"}}},
    {"MapEnter",
     [] { return manager->SendMapEnter(); },
     ids + "deviceid nick level flag mapname map_roomid featured " + mode +
         " button_tryagain_session button_tryagain_total button_checkpoint_session button_checkpoint_total " + lastMap +
         " socialId socialUsername",
     {{"socialId", "socialid 12345"}}},
    {"MapPlaying",
     [] { return manager->SendMapPlaying(); },
     ids + "nick level flag mapname map_roomid featured " + mode + " " + lastMap + " roomcode roomname servername fps",
     {{"roomcode", "777"}}},
    {"SingleEvent",
     [] { return manager->SendInviteFriend(); },
     "event " + ids + "nick level message roomcode minute_total lang_active lang_device scene",
     {{"event", "invite-friend"}, {"scene", "Staged"}}},
    {"SingleEvent",
     [] { return manager->SendVoteCanvasButtonClicked("vote-btn-cancel", 4, 3, {}); },
     vote + " button_name extra",
     {{"message", "vote button clicked vote-btn-cancel --"}}},
    {"SingleEvent",
     [] { return manager->SendVoteCanvasShown(16, 15); },
     vote,
     {{"message", "vote canvas shown 15 gameswon: 16"}}},
    {"RoutineInfo", [] { return manager->SendRoutineInfo(); },
     ids + "nick level mapenter_total mapenter_session minute_session minute_total total_sessions lang_active "
           "lang_device "
           "ads_session ads_show_request ads_show_total ads_notfound_session ads_notfound_total scene"},
    {"RoomConnected",
     [] { return manager->SendRoomConnected("42", "A&B ü", "1"); },
     ids + "nick level roomid mapname map_roomid featured " + mode,
     {{"map_roomid", "A&B ü-42"}}},
    {"NewScore",
     [] { return manager->SendNewScore(0, 12.3456789f); },
     ids + "nick level score time flag minute_session minute_total mapname map_roomid " + mode,
     {{"time", "12.34568"}, {"minute_session", "0"}}},
    {"VideoAdClick", [] { return manager->SendNewVideoAdClick("us", "them"); },
     ids + "nick minute_session minute_total gameId clickedAd"},
};

class Statistics : public GameTest {
protected:
    /// Past the menu's own events, in a scene that sends none.
    void BootToQuietScene() {
        BootToMenu();
        AdvanceUntil([&] { return Logged("GameStarted OK") && Logged("sent AuthInfo"); });
        Stage([&] { host = Object::Create("Host").Add<Component>(); });
    }

    void Run(Routine routine) {
        bool done = false;
        host->StartRoutine([](Routine sender, bool& flag) -> Routine {
            co_await sender;
            flag = true;
        }(std::move(routine), done));
        AdvanceUntil([&] { return done; });
    }

    Ref<Component> host;
};

}  // namespace

TEST_F(Statistics, EveryEventArrivesWithItsFieldsInOrderAndOnlyAdClicksIgnoreTheSwitch) {
    profile.signIn.user.id = "12345";
    profile.signIn.signedIn = true;
    BootToQuietScene();
    state->game_started_sent = false;
    Asset<InviteUiSO>()->roomcode = "777";
    GameStateSO::i->GameMode = GameMode::Season;
    GameStateSO::i->SeasonName = "S1";

    state->analytics_http = false;
    const std::size_t before = services.Statistics().size();
    for (const Row& row : catalogue) Run(row.send());
    ASSERT_EQ(services.Statistics().size(), before + 1);
    EXPECT_EQ(services.Statistics().back()["STATNAME"], "VideoAdClick");
    EXPECT_EQ(state->MapEnterTotal.Get() + state->mapenter_session, 0) << "Nothing is counted while switched off";

    state->analytics_http = true;
    for (const Row& row : catalogue) {
        Run(row.send());
        const Services::Form form = services.Statistics().back();
        EXPECT_EQ(fmt::to_string(fmt::join(form.Names(), " ")), "STATNAME " + row.fields + " game");
        EXPECT_EQ(form["STATNAME"], row.name);
        EXPECT_EQ(form["game"], "kestro");
        for (const auto& [name, value] : row.values) EXPECT_EQ(form[name], value) << row.name;
    }
}

TEST_F(Statistics, TheInstallKeepsItsIdentifierAndEachStartIsANewSession) {
    BootToQuietScene();
    Run(manager->StartAnalytics());
    log.clear();
    BootToQuietScene();

    const auto starts = services.Statistics("GameStarted");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_THAT(starts[0]["guidInstall"], testing::MatchesRegex("[A-Za-z0-9+/]{22}=="));
    EXPECT_EQ(starts[0]["guidInstall"], starts[1]["guidInstall"]);
    EXPECT_NE(starts[0]["guidSession"], starts[1]["guidSession"]);
    EXPECT_EQ(starts[0]["guidInstall"], Preferences::GetString("Guid"));
    EXPECT_EQ(starts[0]["guidInstallSub"], starts[0]["guidInstall"].substr(0, 12));
    EXPECT_EQ(starts[1]["guidSession"], state->GuidSession()) << "The session keeps its identifier";
    EXPECT_EQ(starts[0]["total_sessions"], "1");
    EXPECT_EQ(starts[0]["new_player"], "True");
    EXPECT_EQ(starts[1]["total_sessions"], "2");
    EXPECT_EQ(starts[1]["new_player"], "False");

    Preferences::SetString("FirstStart", "true");
    EXPECT_FALSE(state->FirstStartSent()) << "Only the exact text counts";
    Preferences::SetString("Guid", "short");
    EXPECT_EQ(state->GuidInstallSub(), "short");
    Preferences::SetString("Guid", "  ");
    EXPECT_EQ(state->GuidInstall().size(), 24u);
    EXPECT_EQ(Preferences::GetString("Guid"), state->GuidInstall()) << "The new identifier replaces the blank one";
}

TEST_F(Statistics, TheSessionClockGoesOnAfterAFailedPostAndAfterAReplyThatIsNotJson) {
    AllowError("RoutineInfo");
    AllowError("JSON");
    BootToQuietScene();
    host->StartRoutine(manager->UpdateSessionTime());
    const auto awaitMinute = [&](std::size_t minute) {
        AdvanceUntil([&] { return services.Statistics("RoutineInfo").size() == minute; }, 70s);
        EXPECT_EQ(services.Statistics("RoutineInfo").back()["minute_total"], std::to_string(minute));
    };

    services.Fail("/newstat");
    awaitMinute(1);
    services.Answer("/newstat", "<html>");
    Advance(55s);
    EXPECT_EQ(state->minute_session, 1);
    awaitMinute(2);
    awaitMinute(3);
}

TEST_F(Statistics, MapPlayingWaitsForARoomCodeAndGoesOutOnceAMinute) {
    BootToQuietScene();
    host->StartRoutine(manager->SendMapPlaying());
    Advance(2s);
    EXPECT_FALSE(Logged("waited roomId"));

    Asset<InviteUiSO>()->roomcode = "777";
    AdvanceUntil([&] { return Logged("MapPlaying OK"); });
    Advance(59s);
    Run(manager->SendMapPlaying());
    EXPECT_EQ(services.Statistics("MapPlaying").size(), 1u);
    Advance(2s);
    Run(manager->SendMapPlaying());
    EXPECT_EQ(services.Statistics("MapPlaying").size(), 2u);
}
