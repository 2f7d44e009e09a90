#pragma once

#include <string>
#include <vector>

/// An advertised game.
struct VideoAdData {
    std::string id, title, android_url, huawei_url, ios_url, video_url;

    constexpr void Fields(auto& field) {
        field("id", id);
        field("title", title);
        field("android_url", android_url);
        field("huawei_url", huawei_url);
        field("ios_url", ios_url);
        field("video_url", video_url);
    }
};

/// The weight of an advertised game.
struct AdRateData {
    std::string gameid;
    int rate = 0;
    int rateTopLimit = 0;  ///< The running sum up to and with this entry; worked out here, not read.

    constexpr void Fields(auto& field) {
        field("gameid", gameid);
        field("rate", rate);
    }
};

/// A game that shows ads.
struct PublishersData {
    std::string pubid;
    bool active_ios = false, active_android = false, active_huawei = false;
    std::vector<AdRateData> rates;

    constexpr void Fields(auto& field) {
        field("pubid", pubid);
        field("active_ios", active_ios);
        field("active_android", active_android);
        field("active_huawei", active_huawei);
        field("rates", rates);
    }
};

struct VideoAdsJson {
    std::vector<VideoAdData> ads;
    std::vector<PublishersData> publishers;

    constexpr void Fields(auto& field) {
        field("ads", ads);
        field("publishers", publishers);
    }
};
