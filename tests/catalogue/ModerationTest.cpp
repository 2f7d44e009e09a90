/*
 * Plays an administrator through the menu: the token goes in at the settings, the switch turns the
 * mode on, and the panel of a map's card then acts on that map. What the screens say is compared
 * with what the test service has stored or been asked. BecomeAdministrator has to run before
 * OpenPanel, because a card's admin button is reached with the mode on. Several tests replace the
 * service's replies, the stored token or the keyring to see that a refusal or a delay leaves no
 * trace.
 */
#include "MenuTest.h"
#include "engine/data/Preferences.h"
#include "game/catalogue/AdminSO.h"
#include "game/catalogue/AdminUI.h"

class Moderation : public MenuTest {
protected:
    void OpenAdminSettings() {
        AllowError("403");  // The token that is stored, if any, is tried at once.
        for (int click = 0; click < 10; ++click) Click("btnVersion");
        Settle();
    }

    void Verify(const std::string& token) {
        Fill("inpAdminAuth", token);
        OpenList("btnAdminVerify");
    }

    void BecomeAdministrator() {
        EnterMenu();
        OpenAdminSettings();
        Verify(TestServices::adminToken);
        Click("btnIsAdminMode");
        Tap(Key::Escape);
    }

    // A panel left open for an earlier map is closed first, so a test can go from map to map, or
    // open the same one again to see its new state.
    void OpenPanel(const std::string& map) {
        if (Visible("AdminMap")) Click("btnCloseAdminMap");
        OpenList("btnTabNew");
        Click(Card(map).Child("btnMapAdmin"));
    }

    // Throws if there is no such map, so a deletion is checked with FindMap instead.
    Services::StoredMap Stored(const std::string& name) { return services.store.FindMap(name).value(); }
};

TEST_F(Moderation, TheModeNeedsATokenThatTheServiceAccepted) {
    EnterMenu();
    OpenAdminSettings();
    // The switch toggles, so once a token is accepted a second call would turn the mode off again.
    const auto tryTheSwitch = [&] {
        Click("btnIsAdminMode");
        return TextOf("txtIsAdminMode");
    };

    Verify("wrong");
    EXPECT_EQ(tryTheSwitch(), "AdminMode: False");

    // The refusal now stands only in the body of a prepared reply, and must count just like the
    // service's own.
    services.Answer("/admin/validate", R"({"res": "refused"})");
    Verify("wrong");
    EXPECT_EQ(tryTheSwitch(), "AdminMode: False");
    services.Restore("/admin/validate");

    Verify(TestServices::adminToken);
    EXPECT_EQ(tryTheSwitch(), "AdminMode: True");
    EXPECT_FALSE(Sees(TestServices::adminToken));

    EnterMenu();
    EXPECT_TRUE(AdminSO::i->isAdminMode);
    Click("btnMenuSettings");
    OpenList("btnAdminButton");
    EXPECT_TRUE(Sees("success"));

    // The game ends before the search, so files that it writes on its way out are covered too.
    Shutdown();
    EXPECT_FALSE(Logged(TestServices::adminToken));
    for (const auto& file : std::filesystem::recursive_directory_iterator(home.path))
        EXPECT_FALSE(file.is_regular_file() && Files::Read(file).find(TestServices::adminToken) != std::string::npos)
            << file;
}

TEST_F(Moderation, AReplyValidatesTheTokenUnlessItRefusesIt) {
    EnterMenu();
    OpenAdminSettings();
    services.Stall("/admin/validate");
    Fill("inpAdminAuth", "any");
    Click("btnAdminVerify");
    Click("btnIsAdminMode");
    EXPECT_EQ(TextOf("txtIsAdminMode"), "AdminMode: False") << "Before the reply";

    // Only a reply that objects counts as a refusal: an "error", or a "res" that is a text other
    // than "success". No JSON at all, an empty object and a null "res" all validate.
    const std::vector<std::pair<std::string, bool>> replies{
        {R"({"res": "success"})", true},
        {"OK", true},
        {"{}", true},
        {R"({"valid": true, "res": null})", true},
        {R"({"res": "The administrator token is wrong"})", false},
        {R"({"res": "error", "error": "The administrator token is wrong"})", false},
        {R"({"error": "Revoked"})", false},
    };
    for (const auto& [reply, validates] : replies) {
        services.Answer("/admin/validate", reply);
        Verify("any");
        Click("btnIsAdminMode");
        EXPECT_EQ(TextOf("txtIsAdminMode"), validates ? "AdminMode: True" : "AdminMode: False") << reply;
        // Each row starts with the mode off; otherwise the click after the next accepted reply
        // could turn it off and read as a refusal.
        if (AdminSO::i->isAdminMode) Click("btnIsAdminMode");
    }
}

TEST_F(Moderation, TheSettingsWaitForAKeyringThatIsStillBeingUnlocked) {
    // While `idle` is false a stored credential reads as an empty string, just as if it were
    // absent. Set is not overridden.
    struct LockedKeyring : FakeCredentials {
        std::string Get(const std::string& name) const override { return idle ? FakeCredentials::Get(name) : ""; }
    };
    const auto keyring = std::make_shared<LockedKeyring>();
    keyring->Set("AdminAuthToken", TestServices::adminToken);
    keyring->idle = false;
    platform.credentials = credentials = keyring;
    EnterMenu();
    OpenAdminSettings();

    keyring->idle = true;
    Settle();
    EXPECT_TRUE(Sees("success"));
    // Guards against the empty reading being written back over the stored token.
    EXPECT_EQ(keyring->Get("AdminAuthToken"), TestServices::adminToken);
}

TEST_F(Moderation, AMapIsFeaturedPlacedRemovedAndDeleted) {
    Publish({.name = "Tower", .nick = "Ann"});
    Publish({.name = "Bridge"});
    BecomeAdministrator();

    OpenPanel("Tower");
    EXPECT_EQ(TextOf("AdminMapNick"), "Ann");
    EXPECT_FALSE(Visible("btnSeasonDelete"));
    Fill("inpAdminFeatured", "7");
    OpenList("btnAdminFeature");
    EXPECT_EQ(Stored("Tower").featured, 7);

    Fill("inpAdminSeason", "S2");
    Fill("inpAdminSeasonIndex", "0");
    OpenList("btnAdminPlace");
    EXPECT_EQ(Stored("Tower").season, "S2");
    EXPECT_THAT(services.Requests("/admin/updateseason").at(0).PostedForm().Names(),
                ElementsAre("mapname", "seasonname", "seasonidx", "auth"));

    OpenPanel("Bridge");
    // The season typed for Tower is offered for Bridge, which was published without one.
    EXPECT_EQ(The<AdminUI>().inpSeasonName->Value(), "S2");

    OpenPanel("Tower");
    EXPECT_EQ(TextOf("txtSeasonDelete"), "remove from S2");
    OpenList("btnSeasonDelete");
    EXPECT_EQ(Stored("Tower").season, "");

    Click("btnAdminDelete");
    OpenList("btnAdminDeleteConfirm");
    EXPECT_THAT(TextOf("AdminReply"), testing::HasSubstr("success"));
    EXPECT_FALSE(services.store.FindMap("Tower"));
}

TEST_F(Moderation, AWrongTokenChangesNothing) {
    Publish({.name = "Tower", .season = "S1"});
    BecomeAdministrator();
    // The mode stays on from the accepted token, so the panel still opens, but its requests now
    // carry a token that the service refuses.
    AdminSO::i->SetAdminAuthToken("revoked");

    OpenPanel("Tower");
    Fill("inpAdminFeatured", "7");
    for (const char* button : {"btnAdminFeature", "btnSeasonDelete", "btnAdminDelete", "btnAdminDeleteConfirm"})
        OpenList(button);

    EXPECT_TRUE(Visible("txtAdminFailed"));
    EXPECT_EQ(Stored("Tower").featured, 0);
    EXPECT_EQ(Stored("Tower").season, "S1");
}

TEST_F(Moderation, AMapThatWasPlayedIsClonedFromTheGame) {
    const std::string id = Publish({.name = "Tower", .nick = "Ann"}).id;
    BecomeAdministrator();
    OpenPanel("Tower");
    // Cloning needs the files of a map that was played, so from the menu it ends in a red message.
    Click("btnAdminClone");
    EXPECT_THAT(The<AdminUI>().txtRes->text, testing::StartsWith("<color=red>"));
    Tap(Key::Escape);

    Click(Card("Tower"));
    AwaitScene("GameScene");
    Tap(Key::Escape);
    Click("btnAdminButton");
    Click("btnAdminClone");
    EXPECT_EQ(TextOf("AdminReply"), "cloned!");
    EXPECT_EQ(Files::Read(Data("usermaps/" + id + ".json")), ShortCourse());
    EXPECT_TRUE(Files::Exists(Data("screenshots/" + id + ".json.jpg")));

    Open("MenuScene");
    Click("btnTabMyMaps");
    EXPECT_FALSE(Visible("btnMapAdmin"));
    // A clone's card goes by its file name, while the form for sending it is filled with the
    // original name and nick.
    Click(Card(id + ".json"));
    Click("btnLocalSend");
    EXPECT_EQ(Shown("inputMapName").Require<InputField>().Value(), "Tower");
    EXPECT_EQ(Shown("inputNickName").Require<InputField>().Value(), "Ann");
}

TEST_F(Moderation, ACloneRefusesAnIdThatLeadsOutOfTheFolders) {
    // Both files exist, so the refusal must come from the id and not from a missing source.
    WriteData("userdata/x.json", "{}");
    WriteData("userdata/x.jpg", "picture");
    EnterMenu();

    The<AdminUI>().SetInfo("Trap", "../userdata/x", "Eve", "0", "", "0");
    The<AdminUI>().On_Clone();

    EXPECT_THAT(The<AdminUI>().txtRes->text, testing::StartsWith("<color=red>"));
    // This is where "screenshots/" + id + ".json.jpg" would end up once the "../" in the id is
    // followed.
    EXPECT_FALSE(Files::Exists(Data("userdata/x.json.jpg")));
}
