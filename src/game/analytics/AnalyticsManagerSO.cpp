/*
 * Turns game events into form posts to the statistics address and keeps the session clock. A
 * sender gathers its values into a StatFields and waits for HttpPostStatsRoutine, which does the
 * sending for all of them. StartSession sets two routines going on the host: one notes the device
 * and posts GameStarted, the other counts minutes and posts RoutineInfo after each. Counters live
 * in the shared AnalyticsSO, so what one method counts, another sends.
 */
#include "game/analytics/AnalyticsManagerSO.h"

#include "engine/core/Component.h"
#include "engine/core/SceneList.h"
#include "engine/core/Time.h"
#include "engine/data/Numbers.h"
#include "engine/data/Record.h"
#include "engine/net/Http.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdManagerSO.h"
#include "game/ads/SkipLevelAdsSO.h"
#include "game/analytics/FpsDisplay.h"
#include "game/analytics/StatFields.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/multiplayer/InviteFriendSO.h"
#include "game/multiplayer/InviteUI.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/AuthSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"
#include "game/startup/PrefsSO.h"
#include "game/startup/Util.h"

namespace {

constexpr float clockStep = 3;         ///< Seconds between two steps of the session clock.
constexpr int mapPlayingSpacing = 60;  ///< Seconds.

constexpr Asset<ApiConfigSO> apiConfigSO;
constexpr Asset<AuthSO> authSO;
constexpr Asset<PrefsSO> Prefs;
constexpr Asset<LastMapSO> lastMapSo;
constexpr Asset<AdManagerSO> adManagerSo;
constexpr Asset<Kestro::SO::GameNetworkSO> gameNetworkSo;
constexpr Asset<InviteUiSO> inviteUiSo;
constexpr Asset<InviteFriendSO> inviteFriendSO;

// The room code doubles as the sign of being in a room: text that is no number gives nullopt, and
// the map events go on waiting.
std::optional<int> RoomNumber() { return ParseInt(inviteUiSo->roomcode); }

bool HasRoomNumber() { return RoomNumber().has_value(); }

/// What MapEnter and MapPlaying say after their head.
StatFields& AddMapInPlay(StatFields& fields) {
    return fields.Add("flag", Prefs->SelectedFlag())
        .Room(gameNetworkSo->serverRoom, inviteUiSo->roomcode)
        .Add("featured", lastMapSo->LastMapFeatured)
        .Mode();
}

}  // namespace

// Both routines run on the host. The clock's state lives in `so`, so two sessions running at once
// would both advance it.
void AnalyticsManagerSO::StartSession(Component& host) {
    host.StartRoutine(StartAnalytics());
    host.StartRoutine(UpdateSessionTime());
}

Routine AnalyticsManagerSO::StartAnalytics(Callback cb) {
    Log::Info("AnalyticsManagerSO Start");
    lang_device = Platform::Get().device.language;
    deviceId = Util::DeviceID();
    co_await SendGameStarted(cb);
}

Routine AnalyticsManagerSO::UpdateSessionTime(Callback cb) {
    // time_session starts at 55, so the first minute is counted on the second step (58, then 61).
    // After the reset to 0 it takes 21 steps, since 60 is not yet over the limit and 63 is. The
    // clock stands still while RoutineInfo is being posted.
    for (;;) {
        so->time_session += clockStep;
        if (so->time_session > 60) {
            so->time_session = 0;
            ++so->minute_session;
            // Counted here rather than in the sender, so minutes add up even while posting is
            // switched off.
            so->MinuteTotal.Increment();
            co_await SendRoutineInfo(cb);
        }
        co_await Seconds(clockStep);
    }
}

void AnalyticsManagerSO::SendButtonCheckpoint() {
    ++so->button_checkpoint_session;
    so->TotalCheckpointButton.Increment();
}

void AnalyticsManagerSO::SendButtonTryAgain() {
    ++so->button_try_again_session;
    so->TotalTryAgainButton.Increment();
}

// Sends one event and passes the outcome to cb. statData refers to a local of the sender, which
// stays alive because the sender waits here; without that wait it could be gone.
Routine AnalyticsManagerSO::HttpPostStatsRoutine(std::string statname, const StatFields& statData, Callback cb) {
    Log::Warning("routineSendHttpStats");
    Http::Form form;
    form.Add("STATNAME", statname);
    for (const auto& [name, value] : statData.entries) form.Add(name, value);
    form.Add("game", "kestro");

    Http::Request request = Http::Post(apiConfigSO->urlStatsApi, std::move(form));
    const Http::Response response = co_await Http::Send(std::move(request));
    if (!response.Ok()) {
        Log::Info("#an#{} ERROR send http stats error...", statname);
        Log::Error("{} {}", statname, response.error);
        // The callback gets the error text in both error and res. The routine then ends normally,
        // so the sender goes on after its wait just as it does after a success.
        if (cb) cb({.error = response.error, .res = response.error}, response.error);
        co_return;
    }

    Log::Warning("{} OK send http stats complete!", statname);
    Log::Info("{} {}", statname, response.body);
    // Parsing and callback share one guarded block: if FromJson throws, cb is not called.
    Guarded([&] {
        const auto result = FromJson<ResultSendHttpStats>(response.body);
        if (cb) cb(result, response.body);
    });
}

Routine AnalyticsManagerSO::SendGameStarted(Callback cb) {
    // The order of the test matters: with posting off, the flag stays untouched and the event can
    // still go out later. With posting on, the flag is set before the post, so a second scene
    // starting meanwhile sends nothing, and a failed post is not repeated.
    if (!so->analytics_http || std::exchange(so->game_started_sent, true)) co_return;
    // Read before the next line sets it, or no player would ever count as new.
    const bool newPlayer = !so->FirstStartSent();
    so->SetFirstStartSent(true);
    so->TotalSession.Increment();

    StatFields fields;
    fields.Head(deviceId)
        .Add("total_sessions", so->TotalSession.Get())
        .Add("new_player", newPlayer)
        .Add("application_version", Platform::Get().device.appVersion)
        .Add("application_platform", Platform::Get().device.platform);
    co_await HttpPostStatsRoutine("GameStarted", fields, cb);
}

Routine AnalyticsManagerSO::SendAuthInfo(Callback cb) {
    if (!so->analytics_http) co_return;
    const Platform& platform = Platform::Get();
    const GraphicsFacts graphics = platform.graphics->Facts();
    const GameServices::User user = GameServices::Get().LocalUser();

    StatFields fields;
    fields.Head(deviceId)
        .Add("version", platform.device.appVersion)
        .Add("mapFormatVersion", apiConfigSO->MapFormatVersion)
        .Add("installerName", platform.device.installerName)
        .Add("installMode", platform.device.installMode)
        .Add("socialId", user.id)
        .Add("userName", user.userName)
        .Add("operatingSystem", platform.device.operatingSystem)
        .Add("graphicsDeviceType", graphics.api)
        .Add("graphicsDeviceName", graphics.name)
        .Add("graphicsDeviceVendor", graphics.vendor)
        .Add("supportsInstancing", graphics.instancing)
        .AddUnlessEmpty("GameCenterAuth", authSO->gameCenterAuthJs)
        .AddUnlessEmpty("PlayGamesAuth", authSO->playGamesAuth);
    co_await HttpPostStatsRoutine("AuthInfo", fields, cb);
    Log::Info("sent AuthInfo");
}

Routine AnalyticsManagerSO::SendSkipLevelAds(SkipLeveAdType adType, Callback cb) {
    if (!so->analytics_http) co_return;
    // Indexed by the enum's value, so the order must match SkipLeveAdType: 0 gives Rewarded, 3
    // gives RewardedInters. A new enumerator needs its name here.
    static constexpr const char* adTypes[]{"Rewarded", "Inters", "None", "RewardedInters"};
    StatFields fields;
    fields.Head(deviceId).Mode().Add("SkipLeveAdType", adTypes[static_cast<int>(adType)]);
    co_await HttpPostStatsRoutine("SkipLevel", fields, cb);
    Log::Info("sent SkipLevel");
}

Routine AnalyticsManagerSO::SendSeasonUnlock(std::string SeasonName, std::string unlockedMapIdx, Callback cb) {
    if (!so->analytics_http) co_return;
    StatFields fields;
    fields.Head(deviceId).Add("SeasonName", SeasonName).Add("unlockedMapIdx", unlockedMapIdx);
    co_await HttpPostStatsRoutine("SeasonMapUnlock", fields, cb);
    Log::Info("sent SeasonMapUnlock");
}

Routine AnalyticsManagerSO::SendMapEnter(Callback cb) {
    if (!so->analytics_http) co_return;
    Log::Info("SendMapEnter Waiting roomId");
    // Everything below is read after the wait, so the event shows the state once the room is
    // known, and an entry that never gets a room is not counted.
    co_await Until(HasRoomNumber);
    const int room = *RoomNumber();
    Log::Info("SendMapEnter Waited roomId: {}", room);
    so->MapEnterTotal.Increment();
    ++so->mapenter_session;

    const GameServices::User user = GameServices::Get().LocalUser();
    // A numeric id gets a prefix: 123 becomes "socialid 123", while abc stays as it is.
    const std::string socialId = ParseInt(user.id) ? "socialid " + user.id : user.id;
    StatFields fields;
    AddMapInPlay(fields.Head(deviceId))
        .Add("button_tryagain_session", so->button_try_again_session)
        .Add("button_tryagain_total", so->TotalTryAgainButton.Get())
        .Add("button_checkpoint_session", so->button_checkpoint_session)
        .Add("button_checkpoint_total", so->TotalCheckpointButton.Get())
        .LastMap()
        .Add("socialId", socialId)
        .Add("socialUsername", user.userName);
    co_await HttpPostStatsRoutine("MapEnter", fields, cb);
    Log::Info("MapEnter sent: {} {} totalentered: {}socialid: {}", gameNetworkSo->serverRoom, room,
              so->MapEnterTotal.Get(), socialId);
}

Routine AnalyticsManagerSO::SendMapPlaying(Callback cb) {
    if (!so->analytics_http) co_return;
    // Measured before the wait, so time spent waiting for a room does not count. Without an
    // earlier post the span is 60, which is not under the limit, so the first event goes out; 45
    // seconds after the last one it would be dropped.
    const double span = _dt_mapplaying ? Time::Real() - *_dt_mapplaying : mapPlayingSpacing;
    Log::Info("SendMapPlaying waiting roomId");
    co_await Until(HasRoomNumber);
    Log::Info("SendMapPlaying waited roomId: {}", *RoomNumber());
    if (span < mapPlayingSpacing) {
        Log::Info("MapPlaying not send: {:.3f} < {}", span, mapPlayingSpacing);
        co_return;
    }

    StatFields fields;
    AddMapInPlay(fields.Head())
        .LastMap()
        .Add("roomcode", inviteUiSo->roomcode)
        .Add("roomname", gameNetworkSo->serverRoom)
        .Add("servername", *InviteUI::ServerName)
        .Add("fps", *FpsDisplay::fps);
    co_await HttpPostStatsRoutine("MapPlaying", fields, cb);
    // A failed post moves this too, so the next attempt also has to wait out the spacing.
    _dt_mapplaying = Time::Real();
}

// The chain works on the local `fields`; returning by value gives the sender its own object to
// extend.
StatFields AnalyticsManagerSO::SingleEvent(const char* event, const std::string& message,
                                           const std::optional<std::string>& roomcode) const {
    StatFields fields;
    return fields.Add("event", event)
        .Head()
        .Add("message", message)
        .Add("roomcode", roomcode)
        .Add("minute_total", so->MinuteTotal.Get())
        .Languages(lang_device);
}

Routine AnalyticsManagerSO::SendInviteFriend(Callback cb) {
    if (!so->analytics_http) co_return;
    // One copy serves both the message and the roomcode field, so they agree: joinCode 77 gives
    // "ingame invite friend btn clicked 77".
    const std::string code = inviteFriendSO->joinCode;
    StatFields fields = SingleEvent("invite-friend", "ingame invite friend btn clicked " + code, code);
    fields.Add("scene", SceneList::ActiveName());
    co_await HttpPostStatsRoutine("SingleEvent", fields, cb);
    Log::Info("Invitefriend analytics sent");
}

Routine AnalyticsManagerSO::SendVoteCanvasButtonClicked(std::string button_name, int voteshown_gameswon,
                                                        int voteshown_count, std::optional<std::string> extra,
                                                        Callback cb) {
    if (!so->analytics_http) co_return;
    // Filled in before the next line dereferences it. Button vote-star with extra star-3 gives the
    // message "vote button clicked vote-star star-3".
    if (!extra) extra = "--";
    StatFields fields = SingleEvent("vote-canvas-button-click", "vote button clicked " + button_name + " " + *extra);
    fields.Add("voteshown_gameswon", voteshown_gameswon)
        .Add("voteshown_count", voteshown_count)
        .Add("button_name", button_name)
        .Add("extra", extra);
    co_await HttpPostStatsRoutine("SingleEvent", fields, cb);
    Log::Info("VoteCanvasButtonClicked analytics sent");
}

// VoteSystem passes the limit it asked at as voteshown_count, not a number of showings: limit 15
// at 20 wins reads "vote canvas shown 15 gameswon: 20".
Routine AnalyticsManagerSO::SendVoteCanvasShown(int voteshown_gameswon, int voteshown_count, Callback cb) {
    if (!so->analytics_http) co_return;
    StatFields fields = SingleEvent(
        "vote-canvas-shown", fmt::format("vote canvas shown {} gameswon: {}", voteshown_count, voteshown_gameswon));
    fields.Add("voteshown_gameswon", voteshown_gameswon).Add("voteshown_count", voteshown_count);
    co_await HttpPostStatsRoutine("SingleEvent", fields, cb);
    Log::Info("VoteCanvasShown analytics sent");
}

// UpdateSessionTime raises the minute counters before it calls this, so the minute just ended is
// already counted.
Routine AnalyticsManagerSO::SendRoutineInfo(Callback cb) {
    if (!so->analytics_http) co_return;
    StatFields fields;
    fields.Head()
        .Add("mapenter_total", so->MapEnterTotal.Get())
        .Add("mapenter_session", so->mapenter_session)
        .Minutes()
        .Add("total_sessions", so->TotalSession.Get())
        .Languages(lang_device)
        .Add("ads_session", adManagerSo->ads_shown)
        .Add("ads_show_request", so->AdsShownRequest.Get())
        .Add("ads_show_total", so->AdsShownTotal.Get())
        .Add("ads_notfound_session", adManagerSo->ads_notfound)
        .Add("ads_notfound_total", so->AdsNotFoundTotal.Get())
        .Add("scene", SceneList::ActiveName());
    co_await HttpPostStatsRoutine("RoutineInfo", fields, cb);
    Log::Info("RoutineInfo sent");
}

Routine AnalyticsManagerSO::SendRoomConnected(std::string roomId, std::string mapname, std::string featured,
                                              Callback cb) {
    if (!so->analytics_http) co_return;
    Log::Info("Analytics RoomConnected: {}", roomId);
    StatFields fields;
    // Room name and code come from the arguments, where the map and score events read them from
    // the shared assets.
    fields.Head().Add("roomid", roomId).Room(mapname, roomId).Add("featured", featured);
    fields.Mode(GameMode::Normal);  // That of the room being joined; the state changes only once the join succeeds.
    co_await HttpPostStatsRoutine("RoomConnected", fields, cb);
}

// Does not wait for a room, unlike the map events; the room code goes out as it stands when the
// event is built.
Routine AnalyticsManagerSO::SendNewScore(int score, float time, Callback cb) {
    if (!so->analytics_http) co_return;
    StatFields fields;
    fields.Head()
        .Add("score", score)
        .Add("time", time)
        .Add("flag", Prefs->SelectedFlag())
        .Minutes()
        .Room(gameNetworkSo->serverRoom, inviteUiSo->roomcode)
        .Mode();
    co_await HttpPostStatsRoutine("NewScore", fields, cb);
    Log::Info("NewScore sent: score {} time: {}", score, time);
}

// VideoAdManager passes the id of the game showing the ad as gameId and that of the advertised
// game as clickedAd.
Routine AnalyticsManagerSO::SendNewVideoAdClick(std::string gameId, std::string clickedAd, Callback cb) {
    StatFields fields;
    fields.Identifiers().Add("nick", Prefs->ServerNick()).Minutes().Add("gameId", gameId).Add("clickedAd", clickedAd);
    co_await HttpPostStatsRoutine("VideoAdClick", fields, cb);
    Log::Info("VideoAdClick sent: gameId {} clickedAd: {}", gameId, clickedAd);
}
