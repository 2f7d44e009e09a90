/*
 * Tests the web side of the services: uploads, lists, seasons, ghosts, administration and
 * malformed requests. A test changes something through a request or directly in the store, then
 * reads it back through the lists and files that the game itself asks for. Requests go to `url`,
 * which starts as the fixture's own services; the tests that kill the program or give it arguments
 * start one themselves and must point `url` to it first. Requests that the HTTP client would not
 * send are written by hand on a RawConnection.
 */
#include <sqlite3.h>

#include "services/ServicesTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Web : public ServicesTest {
protected:
    // insert keeps a field that is already there, so an "auth" given by the caller wins over the
    // right token. The test of wrong tokens depends on it.
    Http::Response Admin(const std::string& operation, Fields fields) {
        fields.insert({"auth", TestServices::adminToken});
        return Post("/admin/" + operation, fields);
    }

    Json UploadGhost(const std::string& mapId,
                     const std::string& file = R"({"type":"king","time":12,"moves":[{"x":1}]})") {
        return Json::Parse(Post("/ghosts/", {{"nick", "Bo"}, {"mapid", mapId}, {"ghost", file}}).body);
    }
};

TEST_F(Web, AnOddlyNamedMapIsUploadedFoundAndDownloadedAndAllSurvivesAKill) {
    const std::string name = "Çağ / 塔 100%+", escaped = Url::EscapeSegment(name);
    const TempFolder data;
    // Optional, so that a second program can take the place of the killed one. The vector is
    // spelled out because a bare brace list has no type that optional could forward.
    std::optional<ServicesProgram> program(std::vector<std::string>{"--data", data.path});
    url = program->url;
    ASSERT_EQ(Upload(name).At("res"), "success");
    const std::string id = Listed("new", "id").front();
    const std::string key = Get("/new_ukey").At("u_key").AsString();
    const int code = Get("/code/local/" + escaped).At("doc").At("_id").AsInt();
    ASSERT_EQ(UploadGhost(id).At("res"), "success");

    // SIGKILL cannot be caught, so the program gets no chance to write anything on its way out:
    // what is found after the restart was stored before. Stop gives the signal as a negative
    // number.
    ASSERT_EQ(program->Stop(SIGKILL), -SIGKILL);
    for (const auto& file : std::filesystem::directory_iterator(data.path))
        EXPECT_EQ(Files::Read(file).find(key), std::string::npos) << "The user key is kept in " << file;
    url = program.emplace(std::vector<std::string>{"--data", data.path}).url;

    EXPECT_EQ(Listed("new").front(), name);
    EXPECT_THAT(Listed("search/" + Url::EscapeSegment("ğ / 塔")), ElementsAre(name));
    EXPECT_EQ(Get("/match/" + escaped).At("result").At("map"), name);
    EXPECT_EQ(Get(fmt::format("/room/{}", code)).At("doc").At("mapid"), id);
    EXPECT_EQ(Fetch(Http::Get(url + "/files/" + id + ".json")).body, mapFile);
    EXPECT_EQ(Fetch(Http::Get(url + "/files/" + id + ".jpg")).body, pictureFile);
    // The 12 is the time in UploadGhost's default file, so the ghost has come through the kill
    // with its content.
    EXPECT_EQ(Get("/files/" + Column(Get("/ghosts/" + id).At("ghosts"), "filename").at(0)).At("time"), 12);
    EXPECT_EQ(Json::Parse(Post("/delete_acc", {{"u_key", key}}).body).At("u_key_del"), key);
    EXPECT_EQ(Post("/admin/validate", {{"auth", ""}}).status, 403) << "Without a token nobody is an administrator";
    EXPECT_EQ(program->Stop(SIGINT), 0);
}

TEST_F(Web, TheConfigurationCanBeOverriddenAndNamesTheHostThatTheClientUsed) {
    const TempFolder data;
    Files::Write(data.path / "config.json", R"({"xp_win": 3, "ghosts": {"min_count": 1}})");
    ServicesProgram program({"--data", data.path, "--config", data.path / "config.json"}, "secret");
    url = program.url;
    EXPECT_THAT(url, StartsWith("http://127.0.0.1:"));

    const Json configuration = Get("/check");
    EXPECT_EQ(configuration.At("xp_win"), 3);
    EXPECT_EQ(configuration.At("ghosts").At("min_count"), 1);
    // Not in the file above, although its neighbour min_count is: objects are merged field by
    // field, and what the file leaves out keeps its default.
    EXPECT_EQ(configuration.At("ghosts").At("ingame_enabled"), true);
    EXPECT_TRUE(Post("/admin/validate", {{"auth", "secret"}}).Ok());

    // By hand, because the Host header must differ from the address that is dialled. The links
    // have to carry the name attic.lan, under which this client reached the services, and not
    // 127.0.0.1.
    RawConnection friendsGame(url);
    friendsGame.Write("GET /check HTTP/1.1\r\nHost: attic.lan:80\r\n\r\n");
    EXPECT_THAT(friendsGame.ReadUntil("/match/"), HasSubstr(R"("urlMapMatchApi":"http://attic.lan:)"));
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

TEST_F(Web, StarterCoursesFillAnEmptyStoreOnce) {
    const TempFolder courses;
    // Both courses use the file "a", so one map and one picture serve for two. Zig stands before
    // Ant to show that a season keeps the order of the index.
    Files::Write(courses.path / "index.json", R"({"seasons": [{"name": "S1", "title": "First Light"}], "courses": [
        {"file": "a", "name": "Zig", "season": "S1"}, {"file": "a", "name": "Ant", "season": "S1", "featured": 1}]})");
    Files::Write(courses.path / "a.json", mapFile);
    Files::Write(courses.path / "a.jpg", pictureFile);

    services.store.Seed(courses.path);
    EXPECT_THAT(Listed("season/S1"), ElementsAre("Zig", "Ant"));
    EXPECT_THAT(Listed("featured"), ElementsAre("Ant"));
    EXPECT_EQ(Get("/check").At("featuredSeasonName"), "First Light");

    Admin("delete", {{"mapname", "Zig"}});
    // The store still holds Ant and so is not empty: seeding again must not bring back the deleted
    // Zig.
    services.store.Seed(courses.path);
    EXPECT_THAT(Listed("new"), ElementsAre("Ant"));
}

TEST_F(Web, StarterCoursesAreNotKeptInMemoryOnceStored) {
    const TempFolder courses;
    std::string index = R"({"courses": [)";
    for (int i = 0; i < 8; ++i) index += fmt::format(R"({}{{"file": "a", "name": "Course {}"}})", i ? ", " : "", i);
    Files::Write(courses.path / "index.json", index + "]}");
    Files::Write(courses.path / "a.json", mapFile);
    Files::Write(courses.path / "a.jpg", pictureFile + std::string(400'000, 'p'));

    // Counts what SQLite has allocated in this process, which is where the fixture's store runs.
    const sqlite3_int64 before = sqlite3_memory_used();
    services.store.Seed(courses.path);
    // The eight pictures come to 3.2 MB together, so the limit leaves room for about one of them.
    EXPECT_LT(sqlite3_memory_used() - before, 500'000);
    const std::vector<std::string> ids = Listed("new", "id");
    ASSERT_THAT(ids, SizeIs(8));
    EXPECT_EQ(Fetch(Http::Get(url + "/files/" + ids[3] + ".jpg")).body, Files::Read(courses.path / "a.jpg"));
}

TEST_F(Web, ListsAreOrderedAndPaged) {
    for (const char* name : {"One", "Two", "100%"}) Upload(name);
    Get("/match/Two");

    EXPECT_THAT(Listed("new"), ElementsAre("100%", "Two", "One"));
    // Pages count from 0: with one map to a page, page 0 is "100%" and page 1 is "Two".
    EXPECT_THAT(Column(Get("/maps/new/1?limit=1").At("data"), "name"), ElementsAre("Two"));
    EXPECT_EQ(Listed("popular").front(), "Two");
    EXPECT_THAT(Listed("explore"), testing::UnorderedElementsAre("One", "Two", "100%"));
    EXPECT_THAT(Listed("search/tW"), ElementsAre("Two"));
    // %25 arrives as a plain percent sign. Taken as a wildcard, it would find all three maps.
    EXPECT_THAT(Listed("search/%25"), ElementsAre("100%"));
    EXPECT_THAT(Listed("search/" + Url::EscapeSegment("' OR 1=1; --")), IsEmpty());
    const Http::Response recents = Post("/maps/recents", {{"recents", R"({"list_recents":["One","Gone","Two"]})"}});
    // In the order that was asked for, not newest first, and the unknown "Gone" is left out
    // without an error.
    EXPECT_THAT(Column(Json::Parse(recents.body).At("data"), "name"), ElementsAre("One", "Two"));
}

TEST_F(Web, SeasonPositionsNeverHaveGaps) {
    for (const char* name : {"Aaa", "Bbb", "Ccc", "Ddd"}) {
        Upload(name);
        // 70 lies far beyond the end, so each map goes to the next free position: 0, 1, 2, 3.
        Admin("updateseason", {{"mapname", name}, {"seasonname", "S 2"}, {"seasonidx", "70"}});
    }
    // Aaa is taken out first, which leaves Bbb, Ccc, Ddd; then it goes in at 2, between Ccc and
    // Ddd.
    Admin("updateseason", {{"mapname", "Aaa"}, {"seasonname", "S 2"}, {"seasonidx", "2"}});
    EXPECT_THAT(Listed("season/S%202"), ElementsAre("Bbb", "Ccc", "Aaa", "Ddd"));

    // Asked for now, since the map cannot be looked up by name once it is deleted.
    const std::string deleted = Listed("search/Ccc", "id").at(0);
    UploadGhost(deleted);
    Admin("deleteseason", {{"mapname", "Bbb"}});
    Admin("delete", {{"mapname", "Ccc"}});
    Admin("featured", {{"mapname", "Ddd"}, {"featured", "3"}});
    services.Start();

    EXPECT_THAT(Listed("season/S%202"), ElementsAre("Aaa", "Ddd"));
    // Bbb and Ccc are gone, so Aaa moves from 2 to 0 and Ddd from 3 to 1.
    EXPECT_THAT(Listed("season/S%202", "seasonidx"), ElementsAre("0", "1"));
    EXPECT_THAT(Column(Get("/seasons").At("seasons"), "seasonname"), ElementsAre("S 2"));
    EXPECT_THAT(Listed("featured"), ElementsAre("Ddd"));
    EXPECT_THAT(Get("/ghosts/" + deleted).At("ghosts").AsArray(), IsEmpty());
    EXPECT_EQ(Fetch(Http::Get(url + "/files/" + deleted + ".json")).status, 404);
}

TEST_F(Web, OnlyTheTokenAdministers) {
    Upload("Tower");
    const std::string token = TestServices::adminToken;
    for (const char* operation : {"featured", "delete", "updateseason", "deleteseason", "validate"})
        for (const std::string& guess : {std::string(), token.substr(0, 4), token + token})
            EXPECT_EQ(Admin(operation, {{"mapname", "Tower"}, {"featured", "1"}, {"auth", guess}}).status, 403)
                << operation;
    // Tower is still there and still not featured, so the refused operations have not been carried
    // out before their 403.
    EXPECT_THAT(Listed("new", "featured"), ElementsAre("0"));

    const std::string untested = R"({"data":[{"i":1}]})";
    // The map lacks the testStatus that `mapFile` has. Only an upload with the right token may do
    // without it.
    EXPECT_NE(Upload("Draft", {{"map", untested}, {"auth", "guess"}}).At("res"), "success");
    EXPECT_EQ(Upload("Draft", {{"map", untested}, {"auth", token}}).At("res"), "success");
}

TEST_F(Web, BadUploadsAreRefusedReadablyAndStoreNothing) {
    Upload("Tower");
    const std::string id = Listed("new", "id").at(0);
    // All these requests are sent while the table is built, from top to bottom, before the first
    // check. "Fine" can be used again and again because none of its uploads is stored; otherwise
    // the next would be "taken". "tower" is taken because case does not count.
    const std::pair<Json, const char*> refusals[]{
        {Upload("tower"), "taken"},
        {Upload("ab"), "map name"},
        {Upload(std::string(21, 'x')), "map name"},
        {Upload("two\nlines"), "map name"},
        {Upload("bad\xFF"), "map name"},
        {Upload("Fine", {{"nick", ""}}), "nick"},
        {Upload("Fine", {{"version", "1..x"}}), "version"},
        {Upload("Fine", {{"img", "<html>"}}), "picture"},
        {Upload("Fine", {{"map", R"({"data":[{"i":1})"}}), "damaged"},
        {Upload("Fine", {{"map", R"({"data":[{"i":1,"x":[]}]})"}}), "damaged"},
        {Upload("Fine", {{"map", std::string(100'000, '[')}}), "damaged"},
        {Upload("Fine", {{"map", R"({"data":[{"i":10}]})"}}), "no finish"},
        {Upload("Fine", {{"map", std::string(17 << 20, ' ')}}), "too large"},
        {Upload("Fine", {{"map", std::string(30 << 20, ' ')}}), "too large"},
        {UploadGhost("../" + id), "no such map"},
        {UploadGhost(id, "{"), "damaged"},
        {UploadGhost(id, R"({"type":"king","moves":[]})"), "unfinished"},
        {UploadGhost(id, std::string(2 << 20, ' ')), "too large"},
    };
    for (const auto& [reply, reason] : refusals) {
        EXPECT_THAT(reply.At("res").AsString(), HasSubstr(reason));
        EXPECT_NE(reply.At("error"), "");
    }
    EXPECT_THAT(Listed("new"), ElementsAre("Tower"));
    EXPECT_THAT(Get("/ghosts/" + id).At("ghosts").AsArray(), IsEmpty());
}

TEST_F(Web, HostileRequestsAreRefusedAndTheServicesGoOn) {
    services.AddVideo("ad.mp4", "frames");
    const auto get = [](const std::string& target) { return "GET " + target + " HTTP/1.1\r\n\r\n"; };
    // Content-Length always fits the body, so a refusal is due to the target, the type or the
    // content.
    const auto post = [](const std::string& target, const std::string& body, const std::string& type = "text/plain") {
        return fmt::format("POST {} HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", target, type,
                           body.size(), body);
    };
    // Each case has an address, the raw bytes and the expected status. The one with the huge
    // Content-Length sends no body at all: the 413 has to come from the header alone.
    const std::tuple<std::string, std::string, int> cases[]{
        {url, "\x16\x03\x01 not HTTP\r\n\r\n", 400},
        {url, get("/" + std::string(20'000, 'a')), 400},
        {url, get("/files/..%2Fstore.sqlite"), 404},
        {url, get("/videos/..%2Fstore.sqlite"), 404},
        {url, get("/videos/../store.sqlite"), 404},
        {url, get("/videos/ad.mp4%00"), 404},
        {url, get("/match/'%20OR%20''='"), 404},
        {url, get("/invite/%3Cscript%3E"), 404},
        {url, get("/maps/new/-1?limit=25"), 400},
        {url, get("/maps/new/0?limit=99999999999"), 400},
        {url, get("/admin/delete"), 404},
        {url, post("/maps/recents", "recents=%7B"), 400},
        {url, post("/maps/recents", "recents=[[]]"), 400},
        {url, post("/newstat", std::string(5000, '&')), 400},
        {url, post("/newstat", "--b\r\nno end", "multipart/form-data; boundary=b"), 400},
        {url, post("/newstat", "", "multipart/form-data"), 400},
        {url, "POST /newstat HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {url, "POST /newstat HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {services.RoomAddress(), get("/socket.io/?EIO=3&transport=polling"), 400},
        {services.ChatAddress(), post("/socket.io/?EIO=4&transport=polling&sid=guess", "40"), 400},
    };

    // Both stay open through all the cases: one never sends a byte, the other promises 50 and
    // sends 4. Neither may keep the rest from being answered.
    RawConnection silent(url), halfway(url);
    halfway.Write("POST /newstat HTTP/1.1\r\nContent-Length: 50\r\n\r\nSTAT");
    for (const auto& [address, request, status] : cases) {
        RawConnection connection(address);
        connection.Write(request);
        EXPECT_THAT(connection.ReadUntil("\r\n"), StartsWith(fmt::format("HTTP/1.1 {}", status)))
            << request.substr(0, 70);
    }
    // An ordinary request still works after all this, and the video's real name is found although
    // the same name with %00 behind it was not.
    EXPECT_EQ(Fetch(Http::Get(url + "/videos/ad.mp4")).body, "frames");
    EXPECT_THAT(Listed("new"), IsEmpty());
}
