/*
 * Drives recording, uploading and replaying of runs end to end against the test service. A test
 * joins a published map, plays an attempt or fakes one, and then looks at the recording on disk,
 * the requests the service received and the ghosts in the scene. Join configures the service
 * first, then lets the player in and waits for quiet, so a ghost meant for that session has to be
 * stored before it. Uploads talks to the recorder directly, which lets the time and distance gates
 * be probed without playing for minutes.
 */
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "game/ghosts/GhostPlayer.h"
#include "game/ghosts/GhostRecorder.h"
#include "game/player/Skins.h"
#include "scenes/player/Figure.h"
#include "support/JoinTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Ghosts : public JoinTest {
protected:
    /// `fields` override the ghost settings of the configuration.
    void Join(const std::string& fields, const std::string& nick = "Tester") {
        // `fields` are bare members without braces, so an empty string gives an empty `ghosts`
        // object.
        services.Configure(R"({"ghosts": {)" + fields + "}}");
        JoinAs(nick, map);
        Settle();
    }

    /// Until nothing has happened for longer than it takes to bring a ghost from the cache. Quick work may begin and
    /// end between two frames, so new ghosts and log lines count too.
    void Settle() {
        std::pair<std::size_t, std::size_t> seen;
        int quietFrames = 0;
        AdvanceUntil([&] {
            const std::pair now(log.size(), Running().size());
            // The exchange stands first so that short-circuiting cannot skip it: `seen` has to
            // take this frame's counts even while a download or worker is busy. A single change
            // puts the count back to 0, and it takes eleven quiet frames in a row to finish.
            const bool quiet = std::exchange(seen, now) == now && Http::Idle() && WorkerPool::Idle();
            quietFrames = quiet ? quietFrames + 1 : 0;
            return quietFrames > 10;
        });
    }

    /// Straight along the course at 3 m/s.
    void AddGhost(const std::string& nick, int samples, int x = 0) {
        GhostData record{.nick = nick, .type = "king"};
        // Positions are in thousandths and samples lie 0.1 s apart, so 300 per sample is 0.3 m in
        // 0.1 s. A ghost of 50 samples lasts 4.9 s, as 50 samples have 49 gaps.
        for (int i = 0; i < samples; ++i) record.moves.push_back({x, 1000, 300 * i, 0, 1000});
        services.store.AddGhost({map.id, nick}, ToJson(record));
    }

    /// Ends an attempt of that many seconds and metres, and gives whether it was uploaded.
    bool Uploads(int seconds, float metres) {
        const std::size_t before = Posts().size();
        auto& recorder = The<GhostRecorder>();
        const Vec3 start = PlayerPosition();
        // The attempt is measured from where the player stands when recording starts, so the
        // player goes to the origin first and `metres` along z only afterwards.
        Player().SetPosition({});
        recorder.StartNewRecording();
        Player().SetPosition({0, 0, metres});
        recorder.StartRoutine(recorder.EndRecordingRoutine("Tester", seconds, "fail"));
        // The player is put back before another frame passes, so the distance counts only if it is
        // measured as the attempt ends and not later.
        Player().SetPosition(start);
        Settle();
        EXPECT_EQ(Recording().time, seconds) << "Every attempt is written";
        return Posts().size() > before;
    }

    // The list of ghosts is fetched under the same path, so uploads are told apart by their
    // method.
    std::vector<Services::Request> Posts() {
        auto requests = services.Requests("/ghosts/");
        std::erase_if(requests, [](const Services::Request& request) { return request.method != "POST"; });
        return requests;
    }

    Path Records() { return platform.folders.persistent / "ghost_records"; }
    // There is one file per map, named by its id, so this reads the latest attempt on the map.
    GhostData Recording() { return FromJson<GhostData>(Files::Read(Records() / (map.id + ".json"))); }
    std::vector<GhostPlayer*> Running() { return FindAll<GhostPlayer>(); }

    const Services::StoredMap map = Publish("Long Run", Course().Width(5).Floor(16).Finish());
};

TEST(GhostFile, HoldsTruncatedThousandthsInAFixedOrder) {
    // 0.7f is really about 0.69999999, so cutting off gives 699 where rounding would give 700. Too
    // large a value is held at the limit of int and NaN becomes 0, because a plain cast of either
    // is undefined.
    const std::pair<float, int> cases[]{{12.3456f, 12345}, {-3.2f, -3200},   {0.7f, 699},
                                        {-0.0004f, 0},     {1e30f, INT_MAX}, {NAN, 0}};
    for (const auto& [value, thousandths] : cases) EXPECT_EQ(ExtensionMath::ToIntPow3(value), thousandths) << value;
    // The quaternion's arguments are w, x, y, z: w 0.5 becomes `rw` 500 and y -0.25 becomes `ry`
    // -250. Only these two are stored, so a sample keeps the turn about the vertical axis and no
    // tilt.
    EXPECT_EQ(ToJson(GhostData{"n", "m", "i", 1, 2, 3, "king", {GhostPos::Of({1, 2, 3}, Quat(0.5f, 0, -0.25f, 0))}}),
              R"({"nick":"n","mapname":"m","mapid":"i","time":1,"len":2,"distance":3,"type":"king",)"
              R"("moves":[{"x":1000,"y":2000,"z":3000,"ry":-250,"rw":500}]})");
}

TEST_F(Ghosts, OnePlayersRunIsReplayedAlongTheSamePathForTheNext) {
    Join(R"("upload_min_time": 1)", "<b>Ann</b>");
    Press(Key::W);
    // The step aside gives the path a bend, which lets the end of the test tell a replay of this
    // run from a straight walk.
    HoldUntil(Key::D, [&] { return PlayerPosition().x > 1.2f; });
    AdvanceUntil([&] { return Won(); });
    Release(Key::W);
    AdvanceUntil([&] { return Asset<GhostSpawnerSO>()->ghostsData->ghosts.size() == 1; });

    const GhostData run = Recording();
    const Services::Form form = Posts().at(0).PostedForm();
    EXPECT_THAT(form.Names(),
                ElementsAre("nick", "mapname", "mapid", "type", "time", "len", "distance", "version", "ghost"));
    EXPECT_EQ(form["type"], "king");
    EXPECT_EQ(form["len"], std::to_string(run.moves.size()));
    // Distances are in hundredths of a metre: 15.7 m, give or take 0.8 m.
    EXPECT_NEAR(run.distance, 1570, 80);

    // The first ghost starts anywhere along the run, and its replacement at the beginning.
    Join("", "Bo");
    AdvanceUntil([&] { return Sees("<b>Ann</b>"); });
    AdvanceUntil([&] { return !Running().empty() && Running()[0]->Owner().Position().y > 0; });
    const Ref<GhostPlayer> ghost = Running()[0];
    EXPECT_EQ(ghost->txtNick->text, "<b>Ann</b>");
    EXPECT_EQ(ghost->meshCubePlayer->material, RunnerSkins()[SkinIndex("<b>Ann</b>", RunnerSkins().size())]);

    const double start = Time::Now();
    Vec3 last{};
    // The reference turns false once the ghost is gone, which ends the loop. `last` is a copy
    // because the position cannot be read after that.
    for (int frame = 0; ghost; Step(), ++frame) {
        last = ghost->Owner().Position();
        const auto distance = [&](const GhostPos& sample) { return glm::distance(sample.Position(), last); };
        // Finds the recorded sample nearest to the ghost. The slack is needed because between two
        // samples the ghost is at neither of them.
        ASSERT_LT(distance(std::ranges::min(run.moves, {}, distance)), 0.6f);
        if (frame != 70) continue;
        EXPECT_TRUE(ghost->anim->GetBool("isRunning"));
        Screenshot("ghost");
    }
    EXPECT_NEAR(Time::Now() - start, (run.moves.size() - 1) * 0.1, 0.05);
    EXPECT_GT(last.z, 12);
    EXPECT_GT(last.x, 1);
}

TEST_F(Ghosts, ADeathIsRecordedAsAFailure) {
    Join("");
    HoldUntil(Key::S, [&] { return Died(); });
    EXPECT_EQ(Recording().type, "fail");
    EXPECT_LT(Recording().moves.back().y, -5000);
}

TEST_F(Ghosts, TheGatesLetTheirBoundsThrough) {
    // This setting lies outside `ghosts`, so Join cannot pass it.
    services.Configure(R"({"ghost_limit": 2})");
    AddGhost("Ann", 50);
    Join(R"("upload_min_time": 11, "upload_max_time": 299, "upload_min_distance": 1000)");
    // Both time bounds are inclusive: 11 and 299 pass, 10 and 300 do not. The distance bound of
    // 1000 is 10 m, which 9.995 m just misses.
    const std::tuple<int, float, bool> cases[]{
        {10, 10, false}, {11, 10, true}, {299, 10, true}, {300, 10, false}, {20, 9.995f, false}};
    for (const auto& [seconds, metres, uploaded] : cases) EXPECT_EQ(Uploads(seconds, metres), uploaded) << seconds;

    // Bo goes straight into the store, so the client still counts one ghost and the next upload
    // passes. After it two are known and the limit holds, although 21 s and 10 m satisfy the gates
    // and admin mode is on.
    AddGhost("Bo", 50);
    AdminSO::i->isAdminMode = true;
    EXPECT_TRUE(Uploads(20, 10)) << "The second ghost is learnt of only after this upload";
    EXPECT_EQ(Posts().back().PostedForm().Names().back(), "auth");
    EXPECT_FALSE(Uploads(21, 10));
}

TEST_F(Ghosts, AfterTheServiceHasFailedNothingIsUploadedOrReplaced) {
    AllowError("500");
    AddGhost("Ann", 20);
    Join("");
    services.Fail("/ghosts/");
    // The request counts as an upload even though the service answers it with an error; it is the
    // next attempt that must not be sent.
    EXPECT_TRUE(Uploads(20, 20));
    EXPECT_FALSE(Uploads(21, 20));

    // Ann's 20 samples last 1.9 s, so her ghost is long finished by now, and a replacement would
    // have had time to appear.
    Advance(10s);
    Settle();
    Advance(3s);
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(Ghosts, MissingAndDamagedFilesAreSkippedAndWildSamplesHeldInRange) {
    AllowError("404");
    AllowError("gone%20away");
    std::string wild = R"({"x":1e300,"y":-1e300,"z":5,"ry":0,"rw":0})", listed;
    // Ten doublings make 1024 samples, over 100 s of replay, so these ghosts are still running
    // when they are counted.
    for (int i = 0; i < 10; ++i) wild += "," + wild;
    for (int i = 0; i < 10; ++i)
        listed += R"({"filename":"old/gone away"},{"filename":"bad"},{"filename":"empty"},{"filename":"wild"},)";
    // The list ends in a comma, so one more entry has to follow for the JSON to be valid.
    services.Answer("/ghosts/", R"( {"nicks": ["Mask"], "ghosts": [)" + listed + "{\"filename\":\"bad\"}]}\n");
    services.Answer("/files/bad", R"({"moves":[{"x":)");
    services.Answer("/files/empty", "{}");
    services.Answer("/files/wild", R"({"nick":"Real","moves":[)" + wild + "]}");
    Join(R"("min_count": 40, "max_count": 40, "use_temp_nicks": true)");
    Advance(0.5s);

    EXPECT_THAT(services.Requests("/files/old/gone%20away"), testing::Not(IsEmpty()));
    EXPECT_THAT(Running().size(), testing::AllOf(testing::Gt(5u), testing::Lt(35u)));
    for (const GhostPlayer* ghost : Running()) {
        EXPECT_EQ(ghost->txtNick->text, "Mask");
        // A rotation with both parts 0 has no length, so normalising it blindly would give NaN,
        // and 1e300 is beyond the range of a float.
        EXPECT_TRUE(IsFinite(ghost->Owner().Position()) && IsFinite(ghost->Owner().Forward()));
    }
}

TEST_F(Ghosts, NoMoreRunThanAreListedOrConfigured) {
    // 5000 samples last over eight minutes, so no ghost ends before it is counted. Ghosts of the
    // same nick count separately.
    for (int i = 0; i < 3; ++i) AddGhost("Ann", 5000);
    Join(R"("min_count": 2, "max_count": 3)");
    EXPECT_EQ(Running().size(), 2u);
    Join(R"("min_count": 9, "max_count": 9)");
    EXPECT_EQ(Running().size(), 3u);
}

TEST_F(Ghosts, NoneWhenSwitchedOffOrOnALocalMap) {
    AddGhost("Ann", 5000);
    Join(R"("ingame_enabled": false, "upload_enabled": false)");
    WalkToTheEnd();
    EXPECT_THAT(services.Requests("/ghosts/"), IsEmpty());
    EXPECT_FALSE(Files::Exists(Records()));

    Join("");
    Play(Course().Floor(8).Finish());
    WalkToTheEnd();
    EXPECT_THAT(Running(), IsEmpty());
    // Joining has created the folder this time, and is_empty would throw if it had not. It stays
    // empty because the local map is not recorded.
    EXPECT_TRUE(std::filesystem::is_empty(Records()));
}
