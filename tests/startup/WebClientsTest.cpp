/*
 * Pins down to the letter what the web clients send, log and call back for a given reply, a status
 * 500 or broken JSON. Cases() lists client names with a path, a reply and the expected transcript;
 * the test maps each name to a lambda that makes one routine, and Tell runs it against the test
 * service. The transcript is put together by kind and not by time: requests first, then log
 * entries, then the story that the callbacks and Watch write. The cases share one fixture and one
 * launch, so Tell clears these three sources before it starts a routine.
 */
#include "engine/data/Record.h"
#include "engine/net/Http.h"
#include "game/ads/VideoAdManager.h"
#include "game/catalogue/AdminApi.h"
#include "game/catalogue/MapListApiManager.h"
#include "game/catalogue/MapMatchApiManager.h"
#include "game/catalogue/Recents.h"
#include "game/catalogue/SeasonsApiSO.h"
#include "game/editor/MapSendCanvas.h"
#include "game/ghosts/GhostApi.h"
#include "game/startup/LoginConfigSO.h"
#include "game/startup/UserApi.h"
#include "support/GameTest.h"

namespace {

/// What one client did for one reply: what it asked, what it logged, whom it called back and how it ended.
class WebClients : public GameTest {
protected:
    // Points the addresses in ApiConfigSO at the test service; the paths in Cases() have to match
    // the ends written here. The video ads are an exception: their address is a field of the
    // component and is set where their routine is made.
    void SetUp() override {
        Launch();
        ApiConfigSO& api = *Asset<ApiConfigSO>();
        const std::string& url = services.Url();
        // The client fills the placeholders: "featured", 0 and 25 become
        // /maps/featured/0?limit=25.
        api.urlMapListApi = url + "/maps/{0}/{1}?limit={2}";
        api.urlMapListRecentsApi = url + "/maps/recents";
        // An address that ends in a slash is a prefix. The match client adds its map name, so "a
        // b" is asked for as /match/a%20b, and the admin client adds an action such as validate.
        // The ghost upload adds nothing and posts to /ghosts/ itself.
        api.urlMapMatchApi = url + "/match/";
        api.urlGetSeasons = url + "/seasons";
        api.urlAdminApi = url + "/admin/";
        api.urlGhostApi = url + "/ghosts/";
        api.urlGhostUpload = url + "/ghosts/";
        api.urlUser_GetKey = url + "/new_ukey";
        api.urlUser_DeleteAcc = url + "/delete_acc";
        api.urlOnlineCheck = url + "/check";
        api.urlMapUploadApi = url + "/map/";
        // DeleteUserRoutine is given no key by the test; the one set here is what its post must
        // carry as u_key.
        credentials->Set("u_key", "key-1");
        // Inactive, so that nothing starts on its own: only what the test asks for is sent.
        clients = &Object::Create("Clients");
        clients->SetActive(false);
    }

    template <class T>
    T& Client() {
        // Adds the component on first use and gives the same one afterwards. Cases therefore share
        // it, even across client names: the three admin clients all run on one AdminApi, with
        // whatever an earlier case left in it.
        if (T* found = clients->Get<T>()) return *found;
        return clients->Add<T>();
    }

    // Callbacks and Watch both write here, so the story shows whether a callback came before the
    // routine ended. How either lies in time to a log entry is not kept.
    void Note(const std::string& line) { story += line + "\n"; }
    template <class Record>
    void NoteRecord(const std::string& who, const Record& record) {
        // Writes the record as it was read, not the reply, so default values are compared too: the
        // reply {"data":[]} is noted as {"data":[],"type":"","res":""}.
        Note("cb " + who + " " + ToJson(record));
    }

    /// Runs the routine that `ask` starts against a service that answers `reply` (or fails with a status) at `path`.
    std::string Tell(const std::string& path, const std::optional<std::string>& reply, auto ask) {
        story.clear();
        if (reply)
            services.Answer(path, *reply);
        else
            services.Fail(path);
        // Forgotten just before the routine starts, so that neither the launch nor the case before
        // leaves lines in this transcript.
        services.ForgetRequests();
        log.clear();
        bool ended = false;
        // The routine gets a host of its own, as the object that holds the clients is inactive.
        // `ended` lives in this call and Watch writes to it by reference, so Tell must not return
        // before the routine is over.
        Object::Create("Host").Add<Component>().StartRoutine(Watch(ask(), ended));
        // The end of the routine is not enough: a request still under way could otherwise turn up
        // in the transcript of the next case.
        AdvanceUntil([&] { return ended && Http::Idle(); });
        Step();
        services.Restore(path);

        std::string told;
        // Asks for requests under "/" and not under `path`, so that one sent to an unexpected
        // address shows up as well.
        for (const Services::Request& request : services.Requests("/")) {
            told += request.method + " " + request.target;
            // The fields are told in the order they were posted, so one that moves, vanishes or is
            // added breaks the comparison. A GET has no form to read.
            if (request.method == "POST")
                for (const auto& [name, value] : request.PostedForm().fields) told += " " + name + "=" + value;
            told += "\n";
        }
        for (const Log::Entry& entry : log) {
            std::string text = entry.text;
            // Cuts the service's address out wherever it occurs, so that the expected texts can
            // hold bare paths such as "match url: /match/a%20b". Each pass searches from the front
            // again, until none is left.
            for (std::size_t at; (at = text.find(services.Url())) != std::string::npos;)
                text.replace(at, services.Url().size(), "");
            // The level serves as an index into the three letters, so this depends on the
            // numbering of the levels: Log::Error must be 2 to give E. A new level needs a letter
            // here.
            told += std::string(1, "IWE"[static_cast<int>(entry.level)]) + " " + text + "\n";
        }
        return told + story;
    }

    // Stands between the scheduler and the routine under test, so that an exception becomes a line
    // of the story. Each of the three ways out reaches the last statement, without which Tell
    // would wait in vain. The routine is taken by value, since a coroutine keeps its parameters in
    // its own frame while a reference could outlive what it refers to.
    Routine Watch(Routine routine, bool& ended) {
        try {
            co_await std::move(routine);
            Note("ends");
        } catch (const RoutineFailure& failure) {
            // Not logged here, unlike the exceptions below. The map match shows the difference:
            // its log entry reads "HTTP 500" but its note "GetMapMatchInfoRoutineHTTP 500", while
            // the branch below gives the same text to both.
            Note(std::string("fails ") + failure.what());
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());  // As the scheduler would, had it reached it.
            Note(std::string("fails ") + error.what());
        }
        ended = true;
    }

    // Null until SetUp has run; Client must not be called before that.
    Object* clients = nullptr;
    std::string story;
};

// One reply to one client, and the transcript that must follow. The path has to be one the client
// really asks for, or the reply never reaches it.
struct Case {
    // A key of the test's `asks` map. It is looked up with at(), so a name without an entry throws
    // and ends the test.
    const char* client;
    const char* path;
    std::optional<std::string> reply;  ///< Absent: the service fails with 500.
    // Compared as a whole, line breaks included, so a line added to a client's log needs a change
    // here too.
    const char* told;
};

// The same client may stand here several times, once for each kind of reply. The list is built at
// the first call and then handed out by reference.
const std::vector<Case>& Cases() {
    // The clients take failures differently, and the entries hold them to it. On a 500 the map
    // list calls nobody back and fails, the ghost list calls back without ghosts and ends, and the
    // video ads log the status as mere information and end. A lone "{" arrives as a good reply and
    // fails only in the parser, so the ghost upload logs its completion first. The configuration
    // and the map upload turn that parse error into a callback; the other clients given "{" fail.
    static const std::vector<Case> cases{
        {"map list", "/maps/", R"({"data":[{"name":"a"}]})", R"(GET /maps/featured/0?limit=25
I {"data":[{"name":"a"}]}
cb list {"data":[{"name":"a","nick":"","id":"","version":"","seasonname":"","online":0,"featured":0,"seasonidx":0,"seasonactive":false}],"type":"","res":""}
ends
)"},
        {"map list", "/maps/", std::nullopt, R"(GET /maps/featured/0?limit=25
E HTTP 500
fails HTTP 500
)"},
        {"map list", "/maps/", "{", R"(GET /maps/featured/0?limit=25
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"recents", "/maps/recents", R"({"data":[]})", R"(POST /maps/recents recents={"list_recents":["a"]}
I recents_json: {"list_recents":["a"]}
I {"data":[]}
cb recents {"data":[],"type":"","res":""}
ends
)"},
        {"recents", "/maps/recents", std::nullopt, R"(POST /maps/recents recents={"list_recents":["a"]}
I recents_json: {"list_recents":["a"]}
E HTTP 500
fails HTTP 500
)"},
        {"recents", "/maps/recents", "{", R"(POST /maps/recents recents={"list_recents":["a"]}
I recents_json: {"list_recents":["a"]}
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"map match", "/match/", R"({"result":{"map":"r"}})", R"(GET /match/a%20b
W match url: /match/a%20b
I GetMapMatchInfo complete!
I {"result":{"map":"r"}}
cb match {"result":{"type":"","map":"r","online":0,"servername":"","ipport":"","chatipport":""}}
ends
)"},
        {"map match", "/match/", std::nullopt, R"(GET /match/a%20b
W match url: /match/a%20b
E HTTP 500
fails GetMapMatchInfoRoutineHTTP 500
)"},
        {"map match", "/match/", "{", R"(GET /match/a%20b
W match url: /match/a%20b
E JSON parse error at 1: Missing a name for object member.
fails GetMapMatchInfoRoutineJSON parse error at 1: Missing a name for object member.
)"},
        {"seasons", "/seasons", R"({"seasons":[{"seasonname":"S1"}]})", R"(GET /seasons
W SeasonsApiSO url: /seasons
I SeasonsApiSO complete!
I {"seasons":[{"seasonname":"S1"}]}
cb seasons {"seasons":[{"_id":"","seasonname":"S1","active":false}],"res":""}
ends
)"},
        {"seasons", "/seasons", std::nullopt, R"(GET /seasons
W SeasonsApiSO url: /seasons
E HTTP 500
fails HTTP 500
)"},
        {"seasons", "/seasons", "{", R"(GET /seasons
W SeasonsApiSO url: /seasons
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"admin validate", "/admin/", R"({"res":"success"})", R"(POST /admin/validate auth=token
I HttpHelperSO Post: {"res":"success"}
cb validate {"res":"success"}
ends
)"},
        {"admin validate", "/admin/", std::nullopt, R"(POST /admin/validate auth=token
E HTTP 500
fails HTTP 500
)"},
        {"admin featured", "/admin/", R"({"res":"success","featured":"7"})",
         R"(POST /admin/featured mapname=m featured=7 auth=
I HttpHelperSO Post: {"res":"success","featured":"7"}
cb featured {"res":"success","featured":"7","mapname":"","mapid":""}
text {"res":"success","featured":"7"}
ends
)"},
        {"admin featured", "/admin/", std::nullopt, R"(POST /admin/featured mapname=m featured=7 auth=
E HTTP 500
fails HTTP 500
)"},
        {"admin featured", "/admin/", "{", R"(POST /admin/featured mapname=m featured=7 auth=
I HttpHelperSO Post: {
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"admin delete", "/admin/", "done", R"(POST /admin/delete mapname=m auth=
I HttpHelperSO Post: done
cb delete done
ends
)"},
        {"ghost list", "/ghosts/", R"({"ghosts":[{"nick":"n","filename":"f"}]})", R"(GET /ghosts/id%201
I GhostApi get: /ghosts/id%201
I routineGetGhosts complete! /ghosts/id%201
I {"ghosts":[{"nick":"n","filename":"f"}]}
cb ghosts {"ghosts":[{"nick":"n","filename":"f"}],"nicks":[]}
text {"ghosts":[{"nick":"n","filename":"f"}]}
ends
)"},
        {"ghost list", "/ghosts/", std::nullopt, R"(GET /ghosts/id%201
I GhostApi get: /ghosts/id%201
E HTTP 500
cb no ghosts
text HTTP 500
ends
)"},
        {"ghost list", "/ghosts/", "{", R"(GET /ghosts/id%201
I GhostApi get: /ghosts/id%201
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"ghost upload", "/ghosts/", R"({"res":"success"})",
         R"(POST /ghosts/ nick=n mapname=m mapid=i type=king time=3 len=4 distance=5 version=1.0.0 ghost=bytes
W routineSendRecording
I Application.version: 1.0.0
W Recording upload complete!
I {"res":"success"}
cb upload {"res":"success","error":""}
text {"res":"success"}
ends
)"},
        {"ghost upload", "/ghosts/", std::nullopt,
         R"(POST /ghosts/ nick=n mapname=m mapid=i type=king time=3 len=4 distance=5 version=1.0.0 ghost=bytes
W routineSendRecording
I Application.version: 1.0.0
E HTTP 500
cb upload {"res":"HTTP 500","error":"HTTP 500"}
text HTTP 500
ends
)"},
        {"ghost upload", "/ghosts/", "{",
         R"(POST /ghosts/ nick=n mapname=m mapid=i type=king time=3 len=4 distance=5 version=1.0.0 ghost=bytes
W routineSendRecording
I Application.version: 1.0.0
W Recording upload complete!
I {
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"user key", "/new_ukey", R"({"u_key":"secret-key"})", R"(GET /new_ukey
I GetNewUserKey complete!
cb key {"u_key":"secret-key"}
ends
)"},
        {"user key", "/new_ukey", std::nullopt, R"(GET /new_ukey
E HTTP 500
fails HTTP 500
)"},
        {"user key", "/new_ukey", "{", R"(GET /new_ukey
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"delete account", "/delete_acc", R"({"u_key_del":"key-1"})", R"(POST /delete_acc u_key=key-1
I DeleteUser complete!
cb deleted {"u_key_del":"key-1"}
ends
)"},
        {"delete account", "/delete_acc", std::nullopt, R"(POST /delete_acc u_key=key-1
E HTTP 500
fails HTTP 500
)"},
        {"delete account", "/delete_acc", "{", R"(POST /delete_acc u_key=key-1
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"configuration", "/check", "{}", R"(GET /check
I routineCheckInternet complete!
I resWebApi: {}
cb config ok
ends
)"},
        {"configuration", "/check", std::nullopt, R"(GET /check
E HTTP 500
cb config not ok
ends
)"},
        {"configuration", "/check", "{", R"(GET /check
I routineCheckInternet complete!
E The configuration cannot be read: JSON parse error at 1: Missing a name for object member.
cb config not ok
ends
)"},
        {"video ads", "/videoads.json", R"({"ads":[],"publishers":[]})", R"(GET /videoads.json
I ParseJsonFile
ends
)"},
        {"video ads", "/videoads.json", std::nullopt, R"(GET /videoads.json
I ParseJsonFile
I HTTP 500
ends
)"},
        {"video ads", "/videoads.json", "{", R"(GET /videoads.json
I ParseJsonFile
E JSON parse error at 1: Missing a name for object member.
fails JSON parse error at 1: Missing a name for object member.
)"},
        {"map upload", "/map/", R"({"res":"success"})",
         R"(POST /map/a%20b nick=n version=1.5.0 appver=1.0.0 propCount=2 img=jpeg map={}
I Application.version: 1.0.0
I MapFormatVersion: 1.5.0
I Form upload complete! {"res":"success"}
cb upload {"ip":"","res":"success","map":"","nick":"","error":""}
ends
)"},
        {"map upload", "/map/", std::nullopt,
         R"(POST /map/a%20b nick=n version=1.5.0 appver=1.0.0 propCount=2 img=jpeg map={}
I Application.version: 1.0.0
I MapFormatVersion: 1.5.0
E HTTP 500
cb upload {"ip":"","res":"HTTP 500","map":"","nick":"","error":"HTTP 500"}
ends
)"},
        {"map upload", "/map/", "{",
         R"(POST /map/a%20b nick=n version=1.5.0 appver=1.0.0 propCount=2 img=jpeg map={}
I Application.version: 1.0.0
I MapFormatVersion: 1.5.0
I Form upload complete! {
E JSON parse error at 1: Missing a name for object member.
cb upload {"ip":"","res":"The server's answer could not be read. Please try again.","map":"","nick":"","error":"The server's answer could not be read. Please try again."}
ends
)"},
    };
    return cases;
}

TEST_F(WebClients, EachAsksLogsAndCallsBackAsItAlwaysHas) {
    // Errors are part of what many cases expect. They are still checked, as the E lines of the
    // transcript.
    AllowError("");
    // A lambda here makes its routine only when Tell calls it, after the reply is set and the old
    // traces are cleared. The routine can run on after the lambda has returned, so the callbacks
    // capturing by reference may use the fixture but no local variable of the lambda.
    const std::map<std::string, std::function<Routine()>> asks{
        {"map list",
         [&] {
             return Client<MapListApiManager>().GetMapListRoutine("featured", 0, 25,
                                                                  [&](auto& r) { NoteRecord("list", r); });
         }},
        {"recents",
         [&] {
             return Client<Recents>().GetRecentMapInfoRoutine(R"({"list_recents":["a"]})",
                                                              [&](auto& r) { NoteRecord("recents", r); });
         }},
        {"map match",
         [&] {
             return Client<MapMatchApiManager>().GetMapMatchInfoRoutine("a b",
                                                                        [&](auto& r) { NoteRecord("match", r); });
         }},
        {"seasons", [&] { return Asset<SeasonsApiSO>()->FetchSeasons([&](auto& r) { NoteRecord("seasons", r); }); }},
        {"admin validate",
         [&] { return Client<AdminApi>().ValidateAsync("token", [&](auto& text) { Note("cb validate " + text); }); }},
        {"admin featured",
         [&] {
             // The callback gets both the record and the raw text. Noting both shows what the
             // record adds: mapname and mapid are not in the reply.
             return Client<AdminApi>().UpdateFeaturedAsync("m", "7", [&](auto& r, auto& text) {
                 NoteRecord("featured", r);
                 Note("text " + text);
             });
         }},
        {"admin delete",
         [&] { return Client<AdminApi>().DeleteMapAsync("m", [&](auto& text) { Note("cb delete " + text); }); }},
        {"ghost list",
         [&] {
             // After a 500 `ghosts` is empty and `text` holds the error instead of a reply, hence
             // the check before it is followed.
             return Client<GhostApi>().GetGhostsRoutine("id 1", [&](auto ghosts, auto& text) {
                 Note(ghosts ? "cb ghosts " + ToJson(*ghosts) : std::string("cb no ghosts"));
                 Note("text " + text);
             });
         }},
        {"ghost upload",
         [&] {
             // The file has to exist before the routine reads it; its content appears in the post
             // as ghost=bytes.
             Files::Write(home.path / "ghost.dat", "bytes");
             GhostData ghost{.nick = "n", .mapname = "m", .mapid = "i", .time = 3, .len = 4, .distance = 5};
             ghost.type = "king";
             return Client<GhostApi>().SendRecordingRoutine(ghost, home.path / "ghost.dat", [&](auto& r, auto& text) {
                 NoteRecord("upload", r);
                 Note("text " + text);
             });
         }},
        {"user key", [&] { return Client<UserApi>().GetNewUserKeyRoutine([&](auto& r) { NoteRecord("key", r); }); }},
        {"delete account",
         [&] { return Client<UserApi>().DeleteUserRoutine([&](auto& r) { NoteRecord("deleted", r); }); }},
        {"configuration",
         [&] {
             // This client reports a mere yes or no. A 500 and an unreadable configuration both
             // give "not ok" and a normal end.
             return Asset<LoginConfigSO>()->ApplyConfig(
                 [&](bool ok) { Note(ok ? "cb config ok" : "cb config not ok"); });
         }},
        {"video ads",
         [&] {
             auto& ads = Client<VideoAdManager>();
             // Set before the routine is made. No callback is passed to it, so these cases consist
             // of the request, the log and the end.
             ads.jsonUrl = services.Url() + "/videoads.json";
             return ads.GetJsonConfig();
         }},
        {"map upload",
         [&] {
             // In order: map name, nick, map text, image and number of props, posted as nick=n,
             // propCount=2, img=jpeg and map={}, with the name in the address.
             return Client<MapSendCanvas>().SaveMapSendRoutine({"a b", "n", "{}", "jpeg", 2},
                                                               [&](auto& r) { NoteRecord("upload", r); });
         }},
    };
    for (const Case& c : Cases()) {
        const std::string told = Tell(c.path, c.reply, asks.at(c.client));
        // An expectation and not an assertion, so that one client's difference does not hide those
        // of the clients after it.
        EXPECT_EQ(told, c.told) << c.client << " " << c.reply.value_or("(500)");
    }
}

}  // namespace
