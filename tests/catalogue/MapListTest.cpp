/*
 * Exercises the lists of the catalogue: paging, search, the version filter, card pictures and
 * their cache, the recent maps and the grid. The tests prepare the local services and the data
 * folder, open a list by its tab, and compare the cards with the requests, the log and the files
 * left on disk. The recent maps live in a JSON file, and tests that rewrite it enter the menu
 * again to make the new content count.
 */
#include "MenuTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/catalogue/Recents.h"

using MapList = MenuTest;

TEST_F(MapList, PagesComeAsThePlayerScrollsAndAFailedOneIsAskedForAgain) {
    AllowError("500");
    // Published from 60 down to 1 because the list shows the newest first, so the cards read Map 1
    // to Map 60.
    for (int number = 60; number > 0; --number) Publish({.name = fmt::format("Map {}", number)});
    EnterMenu();
    OpenList("btnTabNew");
    Advance(1s);
    EXPECT_EQ(Cards().size(), 25u);

    services.Fail("/maps/new/25");
    // A position far past the end stands for scrolling to the bottom, where the next page is
    // requested.
    The<CanvasMapList>().panelMaps->ScrollTo(1e6f);
    AwaitShown("ListFailed");
    services.Restore("/maps/new/25");
    // The service works again, but the failed page is not fetched until the player scrolls once
    // more.
    Advance(4s);
    EXPECT_EQ(Cards().size(), 25u);

    // Scrolls in each frame, since a new page moves the bottom further down. The pages bring 25,
    // 25 and 10 maps.
    AdvanceUntil([&] {
        The<CanvasMapList>().panelMaps->ScrollTo(1e6f);
        return Cards().size() >= 60;
    });
    // The wait gives a needless request time to show up. The last page was short, so none for
    // offset 60 may follow.
    Advance(6s);
    for (int number = 1; const std::string& name : Cards()) EXPECT_EQ(name, fmt::format("Map {}", number++));
    EXPECT_FALSE(Visible("ListFailed"));
    EXPECT_THAT(Asked("/maps/new"), ElementsAre("/maps/new/0?limit=25", "/maps/new/25?limit=25",
                                                "/maps/new/25?limit=25", "/maps/new/50?limit=25"));
}

TEST_F(MapList, AReplyForAListThatWasLeftIsDropped) {
    Publish({.name = "Starred", .featured = 1});
    Publish({.name = "Plain"});
    WriteData("userdata/recents.json", R"({"list_recents":["Plain"]})");
    EnterMenu();
    auto& list = The<CanvasMapList>();

    Click("btnTabNew");
    // The log line tells that the first page is being fetched, so the switch to the featured list
    // happens with that reply still due.
    AdvanceUntil([&] { return Logged("#ml# Fetching: 0"); });
    list.On_LoadMapsButton("featured");
    Settle();
    EXPECT_THAT(Cards(), ElementsAre("Starred"));

    // Nothing settles between these two calls, so two replies compete. Plain would appear if the
    // one for the recent maps were still taken.
    list.On_RecentsButton();
    list.On_LoadMapsButton("featured");
    Settle();
    EXPECT_THAT(Cards(), ElementsAre("Starred"));
}

TEST_F(MapList, AListTakesNoMoreMapsThanItAskedFor) {
    AllowError(".jpg: HTTP 404");  // These maps have no pictures.
    std::string page = R"({"data": [)";
    for (int number = 0; number < 100; ++number)
        page += fmt::format(R"({}{{"name": "Map {}", "id": "m{}", "version": "1.5.0"}})", number ? ", " : "", number,
                            number);
    page += "]}";
    services.Answer("/maps/new/0", page);
    services.Answer("/maps/recents", page);
    std::vector<std::string> played;
    for (int number = 0; number < 30; ++number) played.push_back(fmt::format("Map {}", number));
    WriteData("userdata/recents.json", ToJson(RecentsData{played}));
    EnterMenu();

    for (const char* list : {"btnTabNew", "btnTabRecent"}) {
        // Cleared for each list, or the second could pass on the log lines and requests of the
        // first.
        log.clear();
        services.ForgetRequests();
        OpenList(list);
        EXPECT_EQ(Cards().size(), 25u) << list;
        EXPECT_TRUE(Logged("100 maps came where 25 were asked for: 75 dropped")) << list;
        // The 75 dropped maps must not cost a picture request either.
        EXPECT_LE(Asked("/files/").size(), 25u) << list;
    }
}

TEST_F(MapList, SearchWaitsForAPauseAndEmptyingTheBoxCallsItOff) {
    Publish({.name = "Up/Down hill"});
    Publish({.name = "Flat"});
    EnterMenu();

    Click("inpMapSearch");
    // Pauses of 0.6 seconds are too short to start a search, so the three pieces lead to one
    // request for the whole text. In its path the slash becomes %2F and the space %20.
    for (const char* keys : {"up", "/down", " h"}) {
        Type(keys);
        Advance(0.6s);
    }
    AdvanceUntil([&] { return Cards() == std::vector<std::string>{"Up/Down hill"}; });

    // The extra letter starts a new wait, which the reset calls off. Two seconds would have been
    // enough for the search to go out.
    Type("x");
    The<CanvasMapList>().ResetSearchArea();
    Advance(2s);
    EXPECT_TRUE(Visible("btnMenuPlay"));
    EXPECT_EQ(The<CanvasMapList>().maptype, "featured");
    EXPECT_THAT(Asked("/maps/search"), ElementsAre("/maps/search/up%2Fdown%20h/0?limit=25"));

    Type("nothing like it");
    Advance(1.1s);
    AwaitShown("ListEmpty");
}

TEST_F(MapList, TheVersionFilterSparesOnlyTheRecentMaps) {
    // The game's own format is 1.5.0, so the filter hides 1.6.0 and keeps the older 1.4.2.
    services.Configure(R"({"mapversion_filter": true})");
    Publish({.name = "Old", .version = "1.4.2", .featured = 2});
    Publish({.name = "Future", .version = "1.6.0", .featured = 1});
    WriteData("userdata/recents.json", R"({"list_recents":["Future","Old"]})");

    EnterMenu();
    EXPECT_THAT(Cards(), ElementsAre("Old"));
    OpenList("btnTabFeatured");
    EXPECT_THAT(Cards(), ElementsAre("Old"));
    OpenList("btnTabRecent");
    // The recent maps show both, in the order of the stored file.
    EXPECT_THAT(Cards(), ElementsAre("Future", "Old"));
}

TEST_F(MapList, ACardShowsOutsideTextLiterallyAndSurvivesABrokenOrAnEnormousPicture) {
    Publish({.name = "<b>Loud</b>", .nick = "<size=90>Ann", .featured = 2});
    const std::string blind = Publish({.name = "Blind", .picture = "not a picture", .featured = 1}).id;
    // Wider than a card's picture may be: 4096 by 41 is divided by 4, and the height of 10.25 is
    // rounded up to 11.
    Publish({.name = "Vast", .picture = Picture({4096, 41}).ToJpeg(50), .featured = 1});
    EnterMenu();

    EXPECT_TRUE(Sees("<b>Loud</b>"));
    EXPECT_TRUE(Sees("by <size=90>Ann"));
    EXPECT_TRUE(Sees("0 online"));
    // A small picture keeps its own size and is not enlarged.
    EXPECT_EQ(Card("<b>Loud</b>").Child("Image").Require<Image>().sprite->Pixels().size, Size(30, 20));
    EXPECT_EQ(Card("Vast").Child("Image").Require<Image>().sprite->Pixels().size, Size(1024, 11));
    EXPECT_EQ(Card("Blind").Child("Image").Require<Image>().sprite, Texture::Load("art/no-picture.svg"));
    EXPECT_FALSE(Files::Exists(Data("cache/" + blind + ".jpg"))) << "It would never be fetched again";
    EXPECT_FALSE(Visible("btnMapAdmin"));

    // It is fetched once, not at every listing, until the sweep takes what was set aside.
    OpenList("btnTabFeatured");
    OpenList("btnTabPopular");
    EXPECT_EQ(Asked("/files/" + blind).size(), 1u);
    EXPECT_EQ(Card("Blind").Child("Image").Require<Image>().sprite, Texture::Load("art/no-picture.svg"));
    // The unreadable picture is kept under this name, and while it lies there the listings do not
    // request it again.
    const Path aside = Data("cache/" + blind + ".jpg.damaged");
    ASSERT_TRUE(Files::Exists(aside));
    EXPECT_EQ(Files::Read(aside), "not a picture");
    // One minute past the 72 hours after which the sweep removes a cached file, so entering the
    // menu leads to a second request.
    std::filesystem::last_write_time(aside, std::filesystem::file_time_type::clock::now() - 72h - 1min);
    EnterMenu();
    EXPECT_EQ(Asked("/files/" + blind).size(), 2u);
}

TEST_F(MapList, ACardKeepsNoMoreOfItsPictureThanItShows) {
    Publish({.name = "Wide", .picture = Picture({640, 480}).ToJpeg(50), .featured = 1});
    EnterMenu();
    Object& image = Card("Wide").Child("Image");
    // Bounds are in canvas units, so they are converted to screen pixels before they are compared
    // with the picture's size.
    const Vec2 shown = image.Require<Widget>().Bounds().Extent() * Canvas::PixelsPerUnit();
    const Size kept = image.Require<Image>().sprite->Pixels().size;
    EXPECT_GE(kept.x, shown.x);
    EXPECT_GE(kept.y, shown.y);
    // Without this check, a picture kept at its full 640 by 480 would pass as well.
    EXPECT_LT(kept.x, 640);
}

TEST_F(MapList, TheMenuSweepsWhatTheCacheHasNotUsedForThreeDays) {
    // Writes a file and sets back its modification time, which is the age that the sweep goes by.
    const auto leave = [&](const char* name, auto age) {
        WriteData(name, "x");
        std::filesystem::last_write_time(Data(name), std::filesystem::file_time_type::clock::now() - age);
    };
    leave("cache/stale.json", 72h + 1min);
    leave("cache/fresh.jpg", 71h);
    EnterMenu();

    EXPECT_FALSE(Files::Exists(Data("cache/stale.json")));
    EXPECT_TRUE(Files::Exists(Data("cache/fresh.jpg")));
}

TEST_F(MapList, RecentsKeepTheNewest25OnceEachAndOutliveADamagedFile) {
    WriteData("userdata/recents.json", "{broken");
    EnterMenu();
    OpenList("btnTabRecent");
    EXPECT_TRUE(Visible("ListEmpty"));
    EXPECT_EQ(Files::Read(Data("userdata/recents.json.damaged")), "{broken");
    EXPECT_TRUE(Logged(Data("userdata/recents.json").string() + " is damaged and has been set aside"));

    // Of 26 names the oldest, 1, falls out at the limit of 25. Removing 25 leaves 24 names, and
    // adding 7 again moves it to the front instead of storing it twice. The list then reads 7, 26,
    // 24 and so on down to 2.
    for (int number = 1; number <= 26; ++number) The<Recents>().Add(std::to_string(number));
    The<Recents>().Remove("25");
    The<Recents>().Add("7");
    EnterMenu();

    const std::vector<std::string>& names = Recents::rd->list_recents;
    ASSERT_EQ(names.size(), 24u);
    EXPECT_THAT(std::span(names).first(3), ElementsAre("7", "26", "24"));
    EXPECT_EQ(names.back(), "2");
}

TEST_F(MapList, TheRecentMapsAskAboutTheNewest25AndShowOneMapForEachAtMost) {
    AllowError(".jpg: HTTP 404");
    std::string page = R"({"data": [)";
    for (int number = 0; number < 300; ++number)
        page += fmt::format(R"({}{{"name": "Map {}", "id": "m{}", "version": "1.5.0"}})", number ? ", " : "", number,
                            number);
    services.Answer("/maps/recents", page + "]}");
    RecentsData played;
    for (int number = 0; number < 100'000; ++number) played.list_recents.push_back(fmt::format("Map {}", number));
    WriteData("userdata/recents.json", ToJson(played));
    // The file holds the newest names first, so the newest ones are a prefix of it.
    const auto newest = [&](std::size_t count) {
        return testing::ElementsAreArray(std::span(played.list_recents).first(count));
    };
    // Reads the names out of the form that was posted last, which is how the service sees the
    // question.
    const auto postedNames = [&] {
        const std::vector<Services::Request> asked = services.Requests("/maps/recents");
        return FromJson<RecentsData>(asked.back().PostedForm()["recents"]).list_recents;
    };
    EnterMenu();
    // Entering the menu is enough to cut the stored 100,000 names to 25, before the tab is opened.
    EXPECT_THAT(FromJson<RecentsData>(Files::Read(Data("userdata/recents.json"))).list_recents, newest(25));

    OpenList("btnTabRecent");
    EXPECT_THAT(postedNames(), newest(25));
    EXPECT_EQ(Cards().size(), 25u);

    WriteData("userdata/recents.json", R"({"list_recents":["Map 7"]})");
    EnterMenu();
    OpenList("btnTabRecent");
    EXPECT_THAT(postedNames(), ElementsAre("Map 7"));
    // The reply is cut by count and not matched by name: one map was asked for, so the first of
    // the 300 stays.
    EXPECT_THAT(Cards(), ElementsAre("Map 0"));
    EXPECT_TRUE(Logged("300 maps came where 1 were asked for: 299 dropped"));
}

TEST_F(MapList, AFailedLookAtTheRecentMapsLeavesTheListAsItWas) {
    AllowError("500");
    Publish({.name = "Tower", .featured = 1});
    services.Fail("/maps/recents");
    EnterMenu();
    // A tab counts as lit when its image has any colour other than clear.
    const auto lit = [&] {
        std::vector<std::string> tabs;
        for (const char* tab : {"btnTabFeatured", "btnTabPopular", "btnTabRecent", "btnTabMyMaps"})
            if (Shown(tab).Require<Image>().color != Color::Clear()) tabs.push_back(tab);
        return tabs;
    };

    // From the home page, nothing is named once the request failed, nor while it is under way.
    Click("btnTabRecent");
    AwaitShown("ListFailed");
    EXPECT_THAT(lit(), IsEmpty());
    for (const char* caption : {"txtAboutFeatured", "txtAboutRecent"}) EXPECT_FALSE(Visible(caption)) << caption;

    // Starting from an open list, the failed request has to leave that list's cards, caption and
    // lit tab in place.
    OpenList("btnTabPopular");
    EXPECT_THAT(lit(), ElementsAre("btnTabPopular"));
    Click("btnTabRecent");
    AwaitShown("ListFailed");
    EXPECT_THAT(Cards(), ElementsAre("Tower"));
    EXPECT_TRUE(Visible("txtAboutPopular"));
    EXPECT_THAT(lit(), ElementsAre("btnTabPopular"));

    services.Restore("/maps/recents");
    Click("btnHome");
    OpenList("btnTabRecent");
    EXPECT_TRUE(Visible("txtAboutRecent"));
    EXPECT_THAT(lit(), ElementsAre("btnTabRecent"));

    services.Stall("/maps/recents");
    Click("btnHome");
    // OpenList would not return here, because it waits for the loading sign to go and the stalled
    // request keeps it up.
    Click("btnTabRecent");
    Advance(1s);
    EXPECT_TRUE(Visible("ListLoading"));
    EXPECT_THAT(lit(), IsEmpty());
    EXPECT_FALSE(Visible("txtAboutFeatured"));
}

TEST_F(MapList, TheGridFollowsTheShapeOfTheWindow) {
    EnterMenu();
    // The columns follow the ratio of width to height, not the width: about 2.17 gives 6, 1.78
    // gives 4 and 1.33 gives 3, although 2048 is wider than 1920.
    for (const auto& [size, columns] : {std::pair<Size, int>{{2340, 1080}, 6}, {{1920, 1080}, 4}, {{2048, 1536}, 3}}) {
        window->size = size;
        Step();
        EXPECT_EQ(The<CanvasMapList>().panelContent->Require<Grid>().columns, columns);
    }
}
