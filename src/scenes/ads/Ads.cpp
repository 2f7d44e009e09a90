/*
 * Supplies the ads with their shipped settings and builds the box for the team's own video ad.
 * ShipAds must run before BuildVideoAdBox, since it stores the address that the box's manager
 * copies when it is built. The mediation identifiers take another path, from the settings file
 * into the static fields of MAXAds.
 */
#include "scenes/ads/Ads.h"

#include "engine/core/SceneList.h"
#include "engine/data/Record.h"
#include "engine/platform/Platform.h"
#include "engine/render/VideoPlayer.h"
#include "game/ads/MAXAds.h"
#include "game/ads/VideoAdManager.h"
#include "game/ads/VideoAdPlayer.h"
#include "scenes/ads/AdTestScreens.h"
#include "scenes/theme/Builders.h"

namespace {

ProcessWide<std::string> videoAdsAddress;

/// The shipped identifiers.
struct AdSettings {
    // The order counts: ShipAds fills these by position from the MAXAds fields. All are strings,
    // so a swap would compile and mix up the identifiers.
    std::string maxSdkKey, interstitial, rewarded, banner, rectangle;

    constexpr void Fields(auto& field) {
        // The names must match the file's keys exactly. A misspelt one counts as left out, and the
        // value set before it stays.
        field("MaxSdkKey", maxSdkKey);
        field("InterstitialAdUnitId", interstitial);
        field("RewardedAdUnitId", rewarded);
        field("BannerAdUnitId", banner);
        field("MRecAdUnitId", rectangle);
    }
};

}  // namespace

void ShipAds(const std::string& videoAdsUrl) {
    // Read over those that are set already, which a field that the file leaves out keeps.
    AdSettings settings{*MAXAds::MaxSdkKey, *MAXAds::InterstitialAdUnitId, *MAXAds::RewardedAdUnitId,
                        *MAXAds::BannerAdUnitId, *MAXAds::MRecAdUnitId};
    Records::ReadText(Files::Read(AssetPath("ad-settings.json")), settings);
    // Written back only after the reading is done, so the five fields change together.
    MAXAds::MaxSdkKey = settings.maxSdkKey;
    MAXAds::InterstitialAdUnitId = settings.interstitial;
    MAXAds::RewardedAdUnitId = settings.rewarded;
    MAXAds::BannerAdUnitId = settings.banner;
    MAXAds::MRecAdUnitId = settings.rectangle;
    videoAdsAddress = videoAdsUrl;
    SceneList::Add("TestAdsScene", BuildTestAdsScene);
    SceneList::Add("MaxSampleScene", BuildMaxSampleScene);
}

Object& BuildVideoAdBox(Object& parent) {
    // The place carries the two players and holds the button as a child. The caller positions the
    // place, and the button fills it.
    Object& place = Ui::Group(parent, "VideoAd");
    Ui::Area(place).Sized(224, 160);
    const auto& video = place.Add<VideoPlayer>();
    auto& player = place.Add<VideoAdPlayer>();

    // Apart from the box, so that the fetch goes on while another screen is shown.
    auto& manager = Object::Create("VideoAdManager").Add<VideoAdManager>();
    manager.jsonUrl = *videoAdsAddress;
    // One id for each platform or store, and one for the editor, all handed over here; this
    // function does not choose among them.
    manager.GameIdAndroid = "stridefall-android";
    manager.GameIdHuawei = "stridefall-huawei";
    manager.GameIdIos = "stridefall-ios";
    manager.GameIdEditor = "stridefall";
    manager.videoAdPlayer = player;

    Button& box = Ui::BlankButton(place, "btnVideoAd", Bind(manager, &VideoAdManager::On_VideoAdClicked), Theme::panel);
    box.Area().Fill();
    // The player gets the button's object as its box, not the place that it sits on itself, so
    // hiding the box leaves the player's own object alone.
    player.videoAdBox = box.Owner();

    // The picture draws the video player's target, so frames show up without being copied here.
    Image& picture = Ui::Art(box.Owner(), "VideoAdPicture", video.target, {});
    // The 34 left free at the bottom is the height of the title's band below. Change both
    // together, or the picture and the title overlap or drift apart.
    picture.Area().Fill({6, 6, 6, 34});
    picture.fit = Image::Fit::Cover;
    picture.radius = Theme::radius - 4;

    Object& badge = Ui::Panel(picture.Owner(), "AdBadge", Theme::primary, 6)
                        .Area()
                        .Place(Anchor::TopLeft, {6, 6}, {0, 20})
                        .Fit(true, false)
                        .Owner();
    badge.Add<Stack>(Direction::Right, 0, Insets(6, 0));
    Ui::Label(badge, "txtAdBadge", "Ad", {.size = 13, .color = Theme::ink, .weight = 800});

    player.videoAdGameText = Ui::Label(box.Owner(), "VideoAdTitle", "", Theme::Resized(Theme::button, 17));
    player.videoAdGameText->Area().Band(Anchor::Bottom, 34, {10, 0});
    return place;
}
