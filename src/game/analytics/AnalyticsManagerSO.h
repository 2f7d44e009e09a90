#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/analytics/AnalyticsSO.h"

class Component;
class StatFields;
enum class SkipLeveAdType;

/// The statistics service's reply.
struct ResultSendHttpStats {
    std::string desc, status, dt, error, res;

    constexpr void Fields(auto& field) {
        field("desc", desc);
        field("status", status);
        field("dt", dt);
        field("error", error);
        field("res", res);
    }
};

/// Posts the game's usage events to the statistics service. Start a sender on a component of your own; it reads its
/// values when it builds the event, and never fails its waiter.
class AnalyticsManagerSO : public StateAsset {
public:
    using Callback = std::function<void(const ResultSendHttpStats& result, const std::string& text)>;

    Asset<AnalyticsSO> so;
    std::optional<std::string> deviceId;  ///< This and the language are absent until the first StartAnalytics.
    std::optional<std::string> lang_device;

    /// What every scene that counts play time does as it starts: StartAnalytics and UpdateSessionTime on `host`.
    void StartSession(Component& host);
    Routine StartAnalytics(Callback cb = {});
    /// The session clock; it never ends.
    Routine UpdateSessionTime(Callback cb = {});

    // These two only count; the numbers go out with the next MapEnter.
    void SendButtonCheckpoint();
    void SendButtonTryAgain();

    Routine SendGameStarted(Callback cb = {});
    Routine SendAuthInfo(Callback cb = {});
    Routine SendSkipLevelAds(SkipLeveAdType adType, Callback cb = {});
    Routine SendSeasonUnlock(std::string SeasonName, std::string unlockedMapIdx, Callback cb = {});
    // The two map events wait for the room's code, so outside a room they are never posted.
    Routine SendMapEnter(Callback cb = {});
    Routine SendMapPlaying(Callback cb = {});
    Routine SendInviteFriend(Callback cb = {});
    Routine SendVoteCanvasButtonClicked(std::string button_name, int voteshown_gameswon, int voteshown_count,
                                        std::optional<std::string> extra, Callback cb = {});
    Routine SendVoteCanvasShown(int voteshown_gameswon, int voteshown_count, Callback cb = {});
    Routine SendRoutineInfo(Callback cb = {});
    Routine SendRoomConnected(std::string roomId, std::string mapname, std::string featured, Callback cb = {});
    Routine SendNewScore(int score, float time, Callback cb = {});
    /// Posted even while the statistics are switched off.
    Routine SendNewVideoAdClick(std::string gameId, std::string clickedAd, Callback cb = {});

private:
    Routine HttpPostStatsRoutine(std::string statname, const StatFields& statData, Callback cb);
    /// How the events named "SingleEvent" begin.
    StatFields SingleEvent(const char* event, const std::string& message,
                           const std::optional<std::string>& roomcode = {}) const;

    std::optional<double> _dt_mapplaying;  ///< Real time at which the last MapPlaying post ended.
};
