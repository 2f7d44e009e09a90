/*
 * Tests the helpers around web access: downloads kept in a cache folder, form posts, version
 * comparison and the opening of addresses. Ask starts a download whose callback adds to `answers`;
 * Get clears that list, asks and waits for one answer. Tests with several downloads at once, or
 * with one that must never answer, use Ask and do their own waiting.
 */
#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "engine/platform/UrlOpener.h"
#include "game/startup/HttpHelperSO.h"
#include "game/startup/Util.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class WebHelpers : public GameTest {
protected:
    void SetUp() override {
        Launch();
        fs::create_directories(Util::CacheFolder());
        services.Answer("/files/", "content");
    }

    void Run(Routine routine) { Object::Create("Host").Add<Component>().StartRoutine(std::move(routine)); }

    void Ask(const std::string& path) {
        Run(Util::GetFileRoutine(services.Url() + path, [this](const Path& file) { answers.push_back(file); }));
    }

    Path Get(const std::string& path) {
        answers.clear();
        Ask(path);
        // A failure answers as well, with an empty path, so this waits for an answer and not for a
        // file.
        AdvanceUntil([&] { return !answers.empty(); });
        return answers.front();
    }

    static std::vector<Path> Cached() { return {fs::directory_iterator(Util::CacheFolder()), {}}; }

    std::vector<Path> answers;
};

TEST_F(WebHelpers, AFileIsDownloadedOnceAndRenewedByEachUse) {
    const Path file = Get("/files/a%20b.json?v=1");
    EXPECT_EQ(file, Util::CacheFolder() / "a b.json");
    EXPECT_EQ(Files::Read(file), "content");

    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(file, now - 100h);
    // Folder and query differ, but the cache goes by the unescaped last part, "a b.json". The
    // answer thus comes from the cache and renews the file's time, which was set back by 100
    // hours.
    EXPECT_EQ(Get("/elsewhere/a%20b.json?v=2"), file);
    EXPECT_GT(fs::last_write_time(file), now - 1min);
    EXPECT_EQ(services.Requests("/").size(), 1);
}

TEST_F(WebHelpers, AFailedDownloadOrWriteGivesAnEmptyPath) {
    AllowError("");
    services.Fail("/broken/");
    EXPECT_EQ(Get("/broken/a.json"), "");
    EXPECT_TRUE(Logged("/broken/a.json"));
    EXPECT_THAT(Cached(), IsEmpty());

    // The folder is empty, as just checked, so it can be removed. The next download arrives but
    // has nowhere to be written.
    fs::remove(Util::CacheFolder());
    EXPECT_EQ(Get("/files/a.json"), "");
}

TEST_F(WebHelpers, AHostileNameIsRefusedUnasked) {
    AllowError("plain file name");
    // Names are judged after unescaping: %2e%2e is "..", %2F a slash and %5C a backslash.
    for (const std::string name : {"", "%2E", "%2e%2e", "..%2Fescaped", "%2Fetc%2Fpasswd", "a%5Cb", "a%00b"})
        EXPECT_EQ(Get("/files/" + name), "") << name;
    EXPECT_THAT(services.Requests("/"), IsEmpty());
}

TEST_F(WebHelpers, TwoRequestsForOneFileBothGetItWhole) {
    const std::string content(1 << 20, 'x');
    services.Answer("/files/", content);
    Ask("/files/a.json");
    Ask("/files/a.json");
    AdvanceUntil([&] { return answers.size() == 2; });

    for (const Path& answer : answers) EXPECT_TRUE(Files::Read(answer) == content);
    EXPECT_THAT(Cached(), ElementsAre(answers.front()));
}

TEST_F(WebHelpers, ASceneChangeEndsADownloadWithoutATrace) {
    services.Stall("/slow/");
    Ask("/slow/a.json");
    AdvanceUntil([&] { return !services.Requests("/slow/").empty(); });
    // It shares nothing with the stalled request, so the scene change meets one download on the
    // network and one further on.
    Ask("/files/b.json");  // This one is with a worker.
    Stage([] {});
    AdvanceUntil([] { return Http::Idle() && WorkerPool::Idle(); });

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(Cached(), IsEmpty());
    // The same file name as the stalled download, which must not keep it occupied.
    EXPECT_EQ(Files::Read(Get("/files/a.json")), "content");
}

TEST_F(WebHelpers, AFormIsPostedInOrderAndAnErrorCallsNobodyBack) {
    AllowError("500");
    services.Fail("/broken");
    std::vector<std::string> replies;
    // An unescaped & would split the first value, and z before a would show any sorting.
    const HttpHelperSO::Params form{{"z", "1&2"}, {"a", "ü"}};
    for (const char* path : {"/broken", "/files/"})
        Run(Asset<HttpHelperSO>()->Post(services.Url() + path, form, [&](auto& text) { replies.push_back(text); }));
    AdvanceUntil(Http::Idle);
    Step();

    EXPECT_THAT(replies, ElementsAre("content"));
    EXPECT_EQ(services.Requests("/files/").at(0).PostedForm().fields, form);
}

TEST_F(WebHelpers, VersionsCompareByNumberAndUnreadableOnesCountAsTooNew) {
    for (const char* old : {"1.5.0", "1.5", "1.4.99", " 1 . +5 ", "0.2147483647"})
        EXPECT_TRUE(Util::CompareVersions("1.5.0", old)) << old;
    for (const char* newer : {"1.5.1", "1.10", "1.5.0.0", "2.0"})
        EXPECT_FALSE(Util::CompareVersions("1.5.0", newer)) << newer;
    EXPECT_FALSE(Logged("CompareVersions Err: "));

    AllowError("CompareVersions Err: ");
    // Readable versions have two to four parts, each within a 32-bit int, so 2147483648 is one too
    // many.
    for (const char* unreadable : {"", "1", "1.x", "1.", "1.-1", "0.1.2.3.4", "0.2147483648"}) {
        log.clear();
        EXPECT_FALSE(Util::CompareVersions("1.5.0", unreadable)) << unreadable;
        EXPECT_TRUE(Logged("CompareVersions Err: ")) << unreadable;
    }
}

TEST_F(WebHelpers, OnlyWebMailAndStoreAddressesAreOpened) {
    AllowError("Refused to open");
    const std::vector<std::string> allowed{"HTTPS://a.example/", "mailto:a@b.example", Util::StorePage("a", "b")};
    for (const std::string& url : allowed) OpenUrl(url);
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "http://a.example/\nb"})
        OpenUrl(url);
    EXPECT_EQ(browser->opened, allowed);
}

}  // namespace
