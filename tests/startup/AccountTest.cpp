/*
 * Follows a player's account from the first fetch of its key to its deletion. The tests boot the
 * game to the menu, wait until the credential store holds the key, and then work through the
 * settings menu and the deletion dialog as a player would. They judge the result from three sides:
 * the requests the services received, the entries left in the credential store, and the files left
 * on disk. Several of them boot more than once, because what a later start finds is the point of
 * the check.
 */
#include "engine/data/Preferences.h"
#include "engine/platform/Application.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/DeleteAccount.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

class Account : public GameTest {
protected:
    // The menu can be reached before the key is there, for instance while the service answers 503,
    // so a test has to wait here before it reads the key.
    std::string AwaitKey() {
        AdvanceUntil([&] { return credentials->entries.contains("u_key"); });
        return credentials->Get("u_key");
    }

    void OpenDeletion() {
        Click("btnMenuSettings");
        Click("btnDeleteAccount");
    }

    // The field is emptied first so that nothing from an earlier attempt is left in it when a test
    // answers several times.
    void Answer(const std::string& number) {
        The<DeleteAccount>().delNumInput->SetValue("");
        Click("inpDeleteNumber");
        Type(number);
        Click("btnDeleteYes");
    }

    std::string StoredPreferences() { return Files::Read(platform.folders.preferencesFile); }
};

TEST_F(Account, TheKeyIsFetchedUntilThereIsOneAndNeverLogged) {
    AllowError("503");
    services.Fail("/new_ukey", 503);
    BootToMenu();
    AdvanceUntil([&] { return Logged("503"); });
    services.Restore("/new_ukey");
    Open("MenuScene");
    const std::string key = AwaitKey();

    BootToMenu();
    EXPECT_TRUE(Logged("The user key is present"));
    // One request failed with 503 and one brought the key. The second boot finds the key in the
    // store and adds no third.
    EXPECT_EQ(services.Requests("/new_ukey").size(), 2);
    EXPECT_FALSE(Logged(key));
}

TEST_F(Account, AnOldKeyLeavesThePreferencesOnlyOnceItIsSafe) {
    Launch();
    Preferences::SetString("u_key", "old-key");
    // While the store does not last, the old key is copied into it but must also stay in the
    // preferences file, or it could be lost.
    credentials->lasts = false;
    BootToMenu();
    EXPECT_EQ(AwaitKey(), "old-key");
    EXPECT_THAT(StoredPreferences(), testing::HasSubstr("old-key"));

    // With the store empty, the key can only come from the preferences. This time the store lasts,
    // so the copy in the file has to go.
    credentials->entries.clear();
    credentials->lasts = true;
    BootToMenu();
    EXPECT_EQ(AwaitKey(), "old-key");
    EXPECT_THAT(StoredPreferences(), testing::Not(testing::HasSubstr("old-key")));
    EXPECT_THAT(services.Requests("/new_ukey"), IsEmpty());
}

TEST_F(Account, TheSignInIsReportedOncePerRun) {
    BootToMenu();
    // Waiting for the first report matters: only then does a second visit to the menu in the same
    // run have something to skip.
    AdvanceUntil([&] { return !services.Statistics("AuthInfo").empty(); });
    EXPECT_FALSE(Logged("AuthApi already sent"));
    Open("MenuScene");
    EXPECT_TRUE(Logged("AuthApi already sent"));
}

TEST_F(Account, AfterDeletionTheNextStartIsAFirstStart) {
    const TempFolder outside;
    Files::Write(outside.path / "precious", "keep");
    credentials->Set("AdminAuthToken", "token");
    BootToMenu();
    const std::string key = AwaitKey();
    // The wipe must remove this link itself and not follow it, so the file in the folder it points
    // to has to survive.
    fs::create_directory_symlink(outside.path, platform.folders.persistent / "link");
    fs::create_directories(platform.folders.persistent / "usermaps");
    Files::Write(platform.folders.persistent / "usermaps/mine.json", "{}");

    OpenDeletion();
    const std::string number = TextOf("DeleteNumber");
    // The number is compared as text. For 4711 this tries nothing, " 4711" and "04711", of which
    // the last two would pass if they were read as integers.
    for (const std::string& wrong : {std::string(), " " + number, "0" + number}) {
        Answer(wrong);
        EXPECT_TRUE(Visible("DeleteWrong")) << wrong;
    }
    Screenshot("delete-account");
    Answer(number);
    Advance(2.8s);
    EXPECT_FALSE(Visible("DeleteWrong") || Visible("btnDeleteNo") || Logged("DeleteMyAccountConfirm"));
    AdvanceUntil([] { return *Application::quitting; });
    // The folders are looked at after the shutdown, so a preferences file written again on the way
    // out would be noticed.
    Shutdown();

    EXPECT_EQ(services.Requests("/delete_acc").at(0).PostedForm()["u_key"], key);
    EXPECT_THAT(credentials->entries, IsEmpty());
    EXPECT_TRUE(fs::is_empty(platform.folders.persistent));
    EXPECT_FALSE(fs::exists(platform.folders.preferencesFile));
    EXPECT_TRUE(fs::exists(outside.path / "precious"));

    // The accepted terms were wiped with the preferences, so the privacy panel is back.
    Launch();
    EXPECT_TRUE(Visible("PrivacyPanel"));
}

TEST_F(Account, ADeletionThatFailsSaysWhyWipesNothingAndCanBeTriedAgain) {
    for (const char* error : {"500", "JSON", "127.0.0.1 port 1"}) AllowError(error);
    BootToMenu();
    const std::string key = AwaitKey();
    // This is a reference into the asset, so assigning to it redirects the game's own request. The
    // copy below puts the address back after each round.
    std::string& address = Asset<ApiConfigSO>()->urlUser_DeleteAcc;
    const std::string working = address;
    // A server that answers with an error or with something other than JSON counts as a refusal,
    // and one that cannot be reached as a failure. The two have different texts.
    const struct {
        std::function<void()> breakIt;
        const char* said;
    } failures[]{
        {[&] { services.Fail("/delete_acc"); }, "txtDeleteRefused"},
        {[&] { services.Answer("/delete_acc", "<html>"); }, "txtDeleteRefused"},
        {[&] { address = "http://127.0.0.1:1/delete_acc"; }, "txtDeleteFailed"},
    };
    OpenDeletion();
    for (bool first = true; const auto& [breakIt, said] : failures) {
        breakIt();
        // The number is asked for once. Later rounds go through the retry button, which sends the
        // request again without it.
        if (first)
            Answer(TextOf("DeleteNumber"));
        else
            Click("btnDeleteRetry");
        first = false;
        AdvanceUntil([&] { return Visible("DeleteFailed"); });
        EXPECT_TRUE(Visible(said)) << said;
        // The two booleans add up to 1 only if exactly one of the texts is showing.
        EXPECT_EQ(Visible("txtDeleteFailed") + Visible("txtDeleteRefused"), 1) << said;
        EXPECT_EQ(credentials->Get("u_key"), key);
        EXPECT_TRUE(Preferences::GetBool("privacy2"));
        services.Restore("/delete_acc");
        address = working;
    }
    Screenshot("delete-failed");

    Click("btnDeleteRetry");
    AdvanceUntil([] { return *Application::quitting; });
}

}  // namespace
