/*
 * Covers the menu around the map lists: the ways into a season, the footer, the notice for links
 * that nothing opens, the camera, the featured strip and the fit of the screens. Most tests use
 * the plain menu fixture, while MenuTour extends it with a window shape and a language, and walks
 * through the screens once per combination. The walk depends on its order, because each Escape has
 * to uncover the button that is clicked next.
 */
#include "MenuTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "game/catalogue/MenuScene.h"
#include "game/catalogue/RotateMenuCamera.h"
#include "game/startup/TranslateSystem.h"
#include "scenes/catalogue/MapCard.h"
#include "scenes/startup/Languages.h"
#include "scenes/startup/Links.h"

using MenuShell = MenuTest;

TEST_F(MenuShell, EveryRoadToASeasonOpensItsList) {
    services.store.AddSeason({"S4", "Season Four"});
    // The false flag keeps S5 off the season screen, even though a map is published in it.
    services.store.AddSeason({"S5", "Unfinished", false});
    services.Configure(R"({"featuredSeason": "S4"})");
    Publish({.name = "Four", .featured = 1, .season = "S4"});
    Publish({.name = "Five", .season = "S5"});
    // No season of this name is added, yet the season screen offers it because a map carries it.
    Publish({.name = "Snow", .season = "Deep winter"});
    EnterMenu();
    EXPECT_EQ(TextOf("txtFeaturedSeasonId"), "S4");
    EXPECT_EQ(TextOf("txtTabFeaturedSeason"), "Season Four");
    EXPECT_THAT(TextOf("RankNick"), testing::StartsWith("Player"));

    Click("btnMapSeason");
    // The popup says Season 4, unlike the tab, which shows the stored name Season Four.
    EXPECT_EQ(TextOf("txtOpenSeason"), "Season 4");
    OpenList("btnOpenSeason");
    EXPECT_THAT(Cards(), ElementsAre("Four"));
    EXPECT_EQ(TextOf("SeasonNumber"), "1");

    Tap(Key::Escape);
    Click("btnMenuSeasons");
    EXPECT_TRUE(Visible("S4"));
    EXPECT_FALSE(Visible("S5"));
    OpenList("Deep winter");
    EXPECT_THAT(Cards(), ElementsAre("Snow"));

    OpenList("btnTabFeaturedSeason");
    EXPECT_THAT(Cards(), ElementsAre("Four"));
}

TEST_F(MenuShell, WithoutTheSeasonsPlayStillLeadsToMaps) {
    AllowError("500");
    services.Fail("/seasons");
    Publish({.name = "Tower", .featured = 1});
    EnterMenu();

    Click("btnMenuSeasons");
    EXPECT_TRUE(Visible("ListFailed"));
    Tap(Key::Escape);
    // With no season to open, Play falls back to a list that still holds the map.
    OpenList("btnMenuPlay");
    EXPECT_THAT(Cards(), ElementsAre("Tower"));
}

TEST_F(MenuShell, AfterAnUploadTheNewMapsOpenOnce) {
    Publish({.name = "Mine"});
    // Launch stops short of the menu, which leaves room to raise the flag that the menu looks at
    // when it opens. EnterMenu would be too late.
    Launch();
    MenuScene::showNewMapsList = true;
    AcceptPrivacyTerms();
    AdvanceUntil([&] { return Cards() == std::vector<std::string>{"Mine"}; });

    // The first visit used up the flag, so the second one shows the ordinary home page.
    Open("MenuScene");
    Settle();
    EXPECT_TRUE(Visible("btnMenuPlay"));
}

TEST_F(MenuShell, TheFooterOpensMailAndPrivacyPageAndQuits) {
    EnterMenu();
    Click("btnMenuSupport");
    Click("btnMenuPrivacy");
    // A mailto link carries its subject and body percent-encoded: %20 is a space and %0D%0A a line
    // break.
    EXPECT_THAT(browser->opened,
                ElementsAre(std::string("mailto:") + Links::supportMail +
                                "?subject=Stridefall%20Support%20Request&body=Hi%2C%20%0D%0A%0D%0A"
                                "I%20have%20a%20problem%20with%20Stridefall.%20%20%0D%0A%0D%0A%20%0D%0A%0D%0A%20",
                            Links::privacyPage));
    Click("btnMenuQuit");
    EXPECT_TRUE(*Application::quitting);
}

TEST_F(MenuShell, ALinkThatNothingOpensIsShownToBeCopiedAndAStoreGivesWayToTheDownloadPage) {
    EnterMenu();
    browser->opensNothing = true;
    Click("btnMenuSupport");
    Step();
    EXPECT_TRUE(Visible("txtLinkNoticeBody") && !Visible("txtLinkNoticeStore") && !Visible("LinkCopied"));
    // The notice offers the bare mail address, without the mailto prefix, subject and body, so
    // that it can be pasted anywhere.
    EXPECT_EQ(TextOf("LinkAddress"), Links::supportMail);
    Tap(Key::Enter);
    EXPECT_EQ(window->clipboard, Links::supportMail);
    EXPECT_TRUE(Visible("LinkCopied"));
    Tap(Key::Escape);
    EXPECT_FALSE(Visible("LinkNotice"));

    Click("btnMenuPrivacy");
    Step();
    EXPECT_EQ(TextOf("LinkAddress"), Links::privacyPage);
    // The mark of the earlier copy must not carry over, since this address has not been copied
    // yet.
    EXPECT_FALSE(Visible("LinkCopied"));
    Click("btnCloseLinkNotice");

    // Without a store a market address is of no use, so the notice shows the download page
    // instead.
    OpenUrl("market://details?id=com.stridefall.online");
    Step();
    EXPECT_TRUE(Visible("txtLinkNoticeStore") && !Visible("txtLinkNoticeBody"));
    EXPECT_EQ(TextOf("LinkAddress"), Links::downloadPage);
    // Three links failed to open, but they share one notice instead of stacking up.
    EXPECT_EQ(FindAllNamed("LinkNotice").size(), 1u);

    // ClippedTexts covers the whole screen and returns plain strings. Walking up the parents of
    // each text keeps those that lie inside the notice.
    const auto clipped = [&] {
        const std::vector<std::string> all = ClippedTexts();
        std::vector<std::string> ours;
        for (const Text* text : FindAll<Text>())
            for (const Object* above = &text->Owner(); above; above = above->Parent())
                if (above->name == "LinkNotice" && std::ranges::count(all, text->Shown()))
                    ours.push_back(text->Shown());
        return ours;
    };
    // The notice stays open while the language changes, so each translation is measured in the
    // same box. The index has to follow the order of the languages table.
    for (int index = 0; const Language& language : languages) {
        The<TranslateSystem>().ChangeLang(index++);
        EXPECT_THAT(clipped(), testing::IsEmpty()) << language.code;
        Screenshot(std::string("link-notice-") + language.code);
    }
}

TEST_F(MenuShell, TheCameraSwingsTenDegreesEachWay) {
    Launch();
    Stage([] { Object::Create("Pivot").Add<RotateMenuCamera>(); });
    // Sampled every 5 seconds, the swing passes 5, 10, 5 and 0 and then starts over. The remainder
    // maps an angle such as 359.95 to -0.05, which counts as close to 0.
    for (const float yaw : {5, 10, 5, 0, 5}) {
        Advance(5s);
        EXPECT_NEAR(std::remainder(EulerAngles(Shown("Pivot").Rotation()).y, 360), yaw, 0.1);
    }
}

/// The featured cards on the home page, left to right.
std::vector<Rect> StripCards() {
    std::vector<Rect> bounds;
    for (Object* card : FindAllNamed("MapCard")) bounds.push_back(card->Require<Widget>().Bounds());
    return bounds;
}

TEST_F(MenuShell, TheFeaturedCardsSpanTheStripOnEveryShape) {
    services.SeedStarterCourses();
    EnterMenu();
    for (const Size& shape : {Size(1024, 768), Size(1280, 720), Size(1680, 720), Size(2560, 1080)}) {
        window->size = shape;
        Step(2);
        const Rect strip = Shown("FeaturedStrip").Require<Widget>().Bounds();
        const std::vector<Rect> cards = StripCards();
        ASSERT_EQ(cards.size(), 5);
        // The gap on the left has to equal the gap on the right, so the row neither stops short
        // nor runs over.
        EXPECT_NEAR(cards.front().min.x - strip.min.x, strip.max.x - cards.back().max.x, 1) << shape.x;
        EXPECT_NEAR(cards.front().Extent().x, cards.back().Extent().x, 0.5f) << shape.x;
    }
}

TEST_F(MenuShell, AFewFeaturedCardsWidenOnlyAHalf) {
    for (const std::string name : {"Tower", "Bridge"}) Publish({.name = name, .featured = 1});
    // In a window this wide, two cards sharing the strip would be stretched far. Their width stops
    // at one and a half times the usual one.
    window->size = {2560, 1080};
    EnterMenu();
    const std::vector<Rect> cards = StripCards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_NEAR(cards.back().Extent().x, 1.5f * mapCardWidth, 0.5f);
}

/// Visits every screen, in a window shape and a language.
class MenuTour : public MenuTest, public testing::WithParamInterface<std::tuple<int, int, std::string>> {
protected:
    void Look(const std::string& screen) {
        const auto& [width, height, language] = GetParam();
        Settle();
        Advance(0.2s);
        EXPECT_THAT(ClippedTexts(), IsEmpty()) << screen;
        // The variable only has to exist, whatever its value. Shape and language are part of the
        // name, so the tours do not overwrite each other's pictures.
        if (std::getenv("STRIDEFALL_SHOTS")) Screenshot(fmt::format("{}-{}x{}-{}", screen, width, height, language));
    }

    void Visit(const std::string& button, const std::string& screen) {
        Click(button);
        Look(screen);
    }
};

TEST_P(MenuTour, EveryScreenFitsAndEscapeLeadsBack) {
    AllowError("403");
    AllowError("cannot be opened");
    const auto& [width, height, language] = GetParam();
    // Shape and language are set before the menu starts, so its first layout already uses them.
    window->size = {width, height};
    profile.facts.language = language;
    services.SeedStarterCourses();
    // The damaged file gives the local list a card whose launch must fail, which brings up the
    // failure screen later in the walk.
    WriteData("usermaps/1.json", "damaged");
    EnterMenu();
    Look("main");

    for (const auto& [button, screen] : {std::pair{"btnMenuPlay", "season"},
                                         {"btnTabNew", "new"},
                                         {"btnTabRecent", "recent"},
                                         {"btnMenuSeasons", "seasons"},
                                         {"btnMapSeason", "season-pop"},
                                         {"btnMenuSettings", "settings"},
                                         {"btnLanguage", "language"},
                                         {"btnMenuJoin", "join"}}) {
        Visit(button, screen);
        Tap(Key::Escape);
        EXPECT_TRUE(Visible("btnMenuPlay")) << screen;
    }

    Visit("btnMenuBuild", "local");
    Visit("MapCard", "local-pop");
    // One Escape closes the question and leaves the map's popup open, where the next button is.
    for (const auto& [button, screen] : {std::pair{"btnLocalDelete", "delete"}, {"btnLocalSend", "send"}}) {
        Visit(button, screen);
        Tap(Key::Escape);
    }
    Visit("btnLocalPlay", "failure");
    // Enter dismisses the failure. The two Escapes then close the map's popup and the local list.
    Tap(Key::Enter);
    Tap(Key::Escape);
    Tap(Key::Escape);

    // Ten clicks on the version open the admin screen.
    for (int click = 0; click < 10; ++click) Click("btnVersion");
    Look("admin");
    Tap(Key::Escape);
    The<CanvasMapList>().On_MapAdminClicked(Shown("MapCard"));
    Look("admin-map");
    Tap(Key::Escape);
    // This click works only if nothing is left lying over the home page.
    Click("btnMenuPlay");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuTour, testing::Values(std::tuple(1024, 768, "en"), std::tuple(1680, 720, "en")));

// The tours are built from the languages table, so a language added there is toured without a
// change here.
INSTANTIATE_TEST_SUITE_P(Languages, MenuTour, testing::ValuesIn([] {
                             std::vector<MenuTour::ParamType> tours;
                             for (const Language& language : languages) tours.emplace_back(1280, 720, language.code);
                             return tours;
                         }()));
