/*
 * Sends HTTP requests from routines to a small Node server in a child process, then checks both
 * what the server received and what the asker gets back. A request runs as a routine on a
 * component, and frames go by until its response is filled in. For the form and address tests the
 * server replies with the request itself as JSON. The later tests cover failures, the timing of
 * frames, cancelling and typed records, and the last one takes addresses apart without a server.
 */
#include "engine/net/Http.h"

#include <thread>

#include "game/startup/WebRequest.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

class Web : public EngineTest {
protected:
    // The request is taken by value, so it lives in the coroutine as long as it is needed. The
    // response is a reference, so the caller must keep it alive until the routine ends.
    static Routine Ask(Http::Request request, std::optional<Http::Response>& response) {
        response = co_await Http::Send(std::move(request));
    }

    Http::Response Exchange(Http::Request request) {
        std::optional<Http::Response> response;
        Asker().StartRoutine(Ask(std::move(request), response));
        AwaitTraffic([&] { return response.has_value(); });
        return *response;
    }

    /// The request as the server saw it.
    Json Seen(Http::Request request) { return Json::Parse(Exchange(std::move(request)).body); }

    static Component& Asker() { return Object::Create("Asker").Add<Component>(); }

    // Must stay above `base`, whose initialiser reads the port from the first line that this
    // process prints.
    ChildProcess server{{"node", BuildPath("node/web-server.js")}};
    const std::string base = "http://127.0.0.1:" + server.AwaitLine();
};

TEST_F(Web, AnEscapedSegmentArrivesAsOne) {
    // The dot names are there because normalising a path would drop them: "/maps/.." would shrink
    // to "/", with one slash instead of two, and "/maps/." would lose its last segment.
    for (const std::string name : {"a b/ç?d#e%2F+&", "..", "."}) {
        const std::string path = Seen(Http::Get(base + "/maps/" + Url::EscapeSegment(name))).At("url").AsString();
        EXPECT_EQ(std::ranges::count(path, '/'), 2) << path;
        // The slash in the added query must not be taken for the start of a segment.
        EXPECT_EQ(Url::LastSegment(base + path + "?v=1/2"), name);
    }
}

TEST_F(Web, AFormKeepsItsOrder) {
    const Json seen = Seen(Http::Post(base, Http::Form().Add("z", "1 & 2").Add("a", "ü=").Add("z", "")));

    EXPECT_EQ(seen.At("method").AsString(), "POST");
    EXPECT_EQ(seen.At("type").AsString(), "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus, the ampersand inside a value is escaped so that it
    // separates nothing, and ü becomes its two UTF-8 bytes. The second "z" stays a pair of its
    // own, in its own place.
    EXPECT_EQ(seen.At("body").AsString(), "z=1%20%26%202&a=%C3%BC%3D&z=");
}

TEST_F(Web, AMultipartFormKeepsItsOrderAndItsBytes) {
    // The length is given because the bytes include a zero, at which the string would otherwise
    // end after "a".
    const std::string bytes("a\0\r\nb", 5);
    const Json seen = Seen(Http::Post(base, Http::Form().Add("z", "1").AddFile("map", bytes).Add("a", "2")));
    const std::string& body = seen.At("body").AsString();

    EXPECT_THAT(seen.At("type").AsString(), HasSubstr("multipart/form-data"));
    const std::size_t file =
        body.find("name=\"map\"; filename=\"map.dat\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes);
    EXPECT_LT(body.find("name=\"z\"\r\n\r\n1"), file);
    EXPECT_LT(file, body.find("name=\"a\"\r\n\r\n2"));
}

TEST_F(Web, TellsHttpErrorsFromNetworkErrors) {
    // The escaped target is one segment that stands for /bytes/3000000, so the full size proves
    // that the redirect was followed.
    EXPECT_EQ(Exchange(Http::Get(base + "/redirect/%2Fbytes%2F3000000")).body.size(), 3'000'000u);

    const Http::Response refused = Exchange(Http::Get(base + "/status/403"));
    EXPECT_TRUE(!refused.Ok() && refused.IsHttpError());
    EXPECT_EQ(refused.body, "Sorry");

    const std::string file = "file://" + BuildPath("node/package.json").string();
    // None of these yields a usable answer, and a partial body must not be left behind either:
    // 1001 bytes against a limit of 1000 is one too many, and the whole reply is given up. A file
    // address is refused both directly and as the target of a redirect.
    const Http::Request hopeless[] = {
        Http::Get("http://127.0.0.1:1/"),
        Http::Get(""),
        Http::Get("/check"),
        Http::Get(file),
        Http::Get(base + "/redirect/" + Url::EscapeSegment(file)),
        Http::Get(base + "/cut"),
        {.url = base + "/bytes/1001", .largestReply = 1000},
        {.url = base + "/hang", .stallTimeout = 1},
    };
    for (const Http::Request& request : hopeless) {
        const Http::Response response = Exchange(request);
        EXPECT_TRUE(!response.Ok() && response.IsNetworkError() && response.body.empty()) << request.url;
    }
}

TEST_F(Web, RefusesACertificateThatNobodyVouchesFor) {
    ChildProcess impostor({"node", BuildPath("node/web-server.js"), "https"});
    // The text is checked so that a connection failing for another reason does not pass.
    EXPECT_THAT(Exchange(Http::Get("https://127.0.0.1:" + impostor.AwaitLine())).error, HasSubstr("certificate"));
}

TEST_F(Web, AReplyThatComesInAfterTheRoutinesLookedStartsTheNextFrameAtOnce) {
    /// Asks in its late update, after the routines have looked for what they wait for, and waits there for the reply.
    struct LateAsker : Component {
        void LateUpdate() override {
            if (!url) return;
            // Taking the address out makes this happen once. The loop then holds the late update
            // until the reply is in, which is after this frame's routines have had their turn.
            StartRoutine(Ask(Http::Get(*std::exchange(url, {})), response));
            while (!Http::Idle()) std::this_thread::yield();
        }
        std::optional<std::string> url;
        std::optional<Http::Response> response;
    };
    LateAsker& asker = Object::Create("Asker").Add<LateAsker>();
    EXPECT_FALSE(StepSayingWhetherAtOnce());
    asker.url = base;
    // The reply came too late for this frame, so the next is due at once. The response is still
    // empty here, and is filled only when the next step resumes the routine.
    EXPECT_TRUE(StepSayingWhetherAtOnce());
    EXPECT_FALSE(asker.response);
    EXPECT_FALSE(StepSayingWhetherAtOnce());
    ASSERT_TRUE(asker.response);
    EXPECT_TRUE(asker.response->Ok());
}

TEST_F(Web, EndingARoutineCancelsItsRequestAndNoOther) {
    std::optional<Http::Response> response;
    Component& asker = Asker();
    asker.StartRoutine(Ask(Http::Get(base + "/hang"), response));
    // Waiting for this line makes sure that the request has reached the server before it is
    // cancelled.
    ASSERT_EQ(server.AwaitLine(), "waiting");
    EXPECT_TRUE(Exchange(Http::Get(base)).Ok());

    // Deactivating the component ends its routine, and with it the request that the routine
    // awaits.
    asker.SetActive(false);

    EXPECT_EQ(server.AwaitLine(), "gone");
    AwaitTraffic(Http::Idle);
    EXPECT_FALSE(response);
}

struct Mirrored {
    std::string url;
    constexpr void Fields(auto& field) { field("url", url); }
};

/// Leaves the mirrored address in `result`, or else the error's text.
Routine FetchMirrored(std::string url, std::string& result) {
    // A failed request surfaces as an exception at the co_await, so the await has to stand inside
    // the try.
    try {
        WebRecord<Mirrored> request(std::move(url));
        result = (co_await request).url;
    } catch (const RoutineFailure& failure) {
        result = failure.what();
    }
}

TEST_F(Web, AClientGetsItsRecordOrHearsWhyNot) {
    const auto outcome = [&](const std::string& path) {
        std::string result;
        Asker().StartRoutine(FetchMirrored(base + path, result));
        // An empty result means that the routine is still running. Waiting here also keeps the
        // local alive for as long as the routine refers to it.
        AwaitTraffic([&] { return !result.empty(); });
        return result;
    };

    EXPECT_EQ(outcome("/fine"), "/fine");
    EXPECT_EQ(outcome("/status/500"), "HTTP 500");
    EXPECT_THAT(outcome("/status/200"), HasSubstr("JSON"));
    EXPECT_EQ(UnexpectedErrors().size(), 2u);
    AllowError("");
}

TEST(Urls, AreTakenApart) {
    // Only %41 is a complete escape and becomes A. A percent sign without two hex digits after it
    // is kept as it stands.
    EXPECT_EQ(Url::Decode("%41%zz%4%"), "A%zz%4%");
    EXPECT_EQ(Url::LastSegment("http://host.example"), "");

    const Url::Parts parts = Url::Split("ws://[::1]:81/socket.io/?EIO=4").value();
    // The brackets around an IPv6 host are taken off, and the query is not part of the path.
    EXPECT_EQ(std::tie(parts.host, parts.port, parts.path), std::tuple("::1", "81", "/socket.io/"));
    for (const char* broken : {"host:80", "http:///socket.io/", "ws://host\r\nCookie: x/"})
        EXPECT_FALSE(Url::Split(broken)) << broken;
}

}  // namespace
