#include "engine/data/Record.h"
#include "game/ads/VideoAdManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VideoAds : public GameTest {
protected:
    void SetUp() override {
        const std::string url =
            services.AddVideo("clip.mp4", Files::Read(platform.folders.assets / "../tests/ads/red-then-blue.mp4"));
        document.ads = {{"a", "Game <b>A", "https://store.example/a", "https://huawei.example/a", "", url}};
        document.publishers = {{.pubid = "stridefall", .rates = {{"none", 0}, {"a", 5}}}};
    }

    void Begin() {
        log.clear();
        services.SetVideoAds(ToJson(document));
        BootToMenu();
        AdvanceUntil([&] { return Logged("PlayRandomAd"); });
    }

    void AwaitPicture(float Color::*channel) {
        AdvanceUntil(
            [&] {
                if (!Visible("VideoAdPicture")) return false;
                const Size point(CenterOf(Shown("VideoAdPicture")));
                Step(5);
                const Color seen = Screenshot("video-ad").At(point.x, window->size.y - point.y);
                return seen.*channel > 0.9f && seen.r + seen.g + seen.b < 1.1f;
            },
            10s);
    }

    VideoAdsJson document;
};

}  // namespace

TEST_F(VideoAds, PlayInALoopAreDownloadedOnceAndLeadToTheStore) {
    Begin();
    AwaitPicture(&Color::b);
    AwaitPicture(&Color::r);
    EXPECT_EQ(TextOf("VideoAdTitle"), "Game <b>A");

    Click("btnMenuPlay");
    EXPECT_FALSE(Visible("btnVideoAd"));
    Click("btnHome");
    AwaitPicture(&Color::b);
    AwaitPicture(&Color::r);
    Click("btnVideoAd");
    AdvanceUntil([&] { return !services.Statistics("VideoAdClick").empty(); });
    EXPECT_THAT(browser->opened, ElementsAre("https://store.example/a"));

    Begin();
    AdvanceUntil([&] { return Visible("btnVideoAd"); });
    EXPECT_EQ(services.Requests("/videos/").size(), 1u);
}

TEST_F(VideoAds, AreChosenByWeight) {
    Begin();
    document.ads.push_back(document.ads[0]);
    document.ads[0].title = "a";
    document.ads[1].id = document.ads[1].title = "b";
    document.publishers[0].rates = {{"a", 3}, {"none", 0}, {"b", 1}};
    AdvanceUntil([&] { return Visible("btnVideoAd"); });

    std::map<std::string, int> chosen;
    for (int draw = 0; draw < 400; ++draw) {
        The<VideoAdManager>().PlayRandomAd(document, "stridefall");
        ++chosen[TextOf("VideoAdTitle")];
    }
    EXPECT_NEAR(chosen["a"], 300, 40);
    EXPECT_EQ(chosen["a"] + chosen["b"], 400);
}

TEST_F(VideoAds, EachStoreHasItsOwnGateAndLink) {
    profile.facts.platform = "Android";
    document.publishers = {{.pubid = "stridefall-android", .active_huawei = true, .rates = {{"a", 1}}},
                           {.pubid = "stridefall-huawei", .active_huawei = true, .rates = {{"a", 1}}}};
    Begin();
    EXPECT_TRUE(Logged("stridefall-android icin active_android false"));

    profile.facts.installerName = "com.huawei.appmarket";
    Begin();
    AdvanceUntil([&] { return Visible("btnVideoAd"); });
    Click("btnVideoAd");
    EXPECT_THAT(browser->opened, ElementsAre("https://huawei.example/a"));
}

TEST_F(VideoAds, AHostileNameADamagedFileOrAStrangeLinkDoNoHarm) {
    document.ads[0].android_url = "file:///etc/passwd";
    AllowError("file:///etc/passwd");
    Begin();
    AdvanceUntil([&] { return Visible("btnVideoAd"); });
    Click("btnVideoAd");
    EXPECT_THAT(browser->opened, IsEmpty());

    const std::pair<std::string, std::string> cases[]{
        {services.Url() + "/videos/..%2Fescaped", "names no usable file"},
        {services.AddVideo("junk.mp4", "not a video"), "cannot be played"}};
    for (const auto& [url, error] : cases) {
        AllowError(error);
        document.ads[0].video_url = url;
        Begin();
        AdvanceUntil([&, &error = error] { return Logged(error); });
        EXPECT_FALSE(Visible("btnVideoAd"));
    }
}
