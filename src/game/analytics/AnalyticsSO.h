#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// A number in the preference store. It is written through at once and reaches the disk with the next save.
class StoredCounter {
public:
    explicit StoredCounter(const char* key) : key(key) {}

    int Get() const;
    void Set(int value);
    void Increment();

private:
    const char* key;
};

/// What the statistics know about this install and this session.
class AnalyticsSO : public StateAsset {
public:
    bool analytics_http = true;  ///< Events are posted.
    float time_session = 55;     ///< Seconds towards the next counted minute; the first comes almost at once.
    float minute_session = 0;
    int mapenter_session = 0;
    bool game_started_sent = false;
    int button_checkpoint_session = 0;
    int button_try_again_session = 0;

    StoredCounter GamesWon{"GamesWon"};
    StoredCounter TotalSession{"TotalSession"};
    StoredCounter TotalCheckpointButton{"TotalCheckpointButton"};
    StoredCounter TotalTryAgainButton{"TotalTryAgainButton"};
    StoredCounter AdsShownRequest{"AdsShownRequest"};
    StoredCounter AdsShownTotal{"AdsShownTotal"};
    StoredCounter AdsNotFoundTotal{"AdsNotFound"};
    StoredCounter MapEnterTotal{"MapsEnteredTotal"};
    StoredCounter MinuteTotal{"MinuteTotal"};

    bool FirstStartSent() const;
    void SetFirstStartSent(bool sent);

    /// Made on first use, and the same until the preferences are wiped.
    std::string GuidInstall() const;
    std::string GuidInstallSub() const;
    const std::string& GuidSession();

private:
    std::string guidSession;
};
