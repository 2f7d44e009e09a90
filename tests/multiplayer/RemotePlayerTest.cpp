/*
 * Feeds poses and labels of other players through the scripted room and checks the avatars that
 * come of them. A first pose creates an avatar on the spot, and later ones set a goal that it
 * glides to over the next frames, so most positions are read after a Step or an Advance. Labels
 * from playersinfo dress avatars that exist and create none. Leaving, silence and a change of room
 * hide an avatar, and its next pose shows it again.
 */
#include "engine/render/Camera.h"
#include "game/player/PlatformCatcher.h"
#include "multiplayer/ScriptedRoom.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RemotePlayers : public ScriptedRoom {
protected:
    Avatar& Other() { return The<Avatar>(); }
    Vec3 OtherPosition() { return Other().Owner().Position(); }
};

TEST_F(RemotePlayers, AppearAtOnceThenGlideOrJump) {
    EnterRoom();
    // Tells the client its own id, so that the pose listed under "me" gets no avatar.
    Receive("register", R"({"id": "me"})");
    ReceivePoses(R"("me": {"x": 3}, "a": {"x": 1, "y": 1, "z": 4, "ry": 1, "rw": 0})");
    ASSERT_EQ(FindAll<Avatar>().size(), 1u);
    EXPECT_TRUE(Logged("SetParent: transform.parent = null"));
    EXPECT_EQ(OtherPosition(), Vec3(1, 1, 4));
    // An ry of 1 with an rw of 0 is a half turn about the y axis, which points forward from +z to
    // -z.
    EXPECT_NEAR(Other().Owner().Forward().z, -1, 1e-4);

    // Members that a pose leaves out keep their last value, so x stays 1.
    ReceivePoses(R"("a": {"y": 2, "z": 11.8})");
    Step();
    EXPECT_EQ(OtherPosition().x, 1);
    // One frame of 1/60 second closes a sixth of the gap in height but a twelfth of the gap along
    // the ground: y goes from 1 to 1.167 and z from 4 to 4.65.
    EXPECT_NEAR(OtherPosition().y, 1 + 1.0 / 6, 1e-3);
    EXPECT_NEAR(OtherPosition().z, 4 + 7.8 / 12, 1e-3);
    EXPECT_TRUE(Other().mpgc->anim->GetBool("isRunning"));

    // The whole message is passed over: "a" keeps his goal and "b" gets no avatar.
    Receive("playersPos", R"({"res": {"a": {"x": 50}, "b": {}}})");  // Too soon after the last.
    Advance(3s);
    EXPECT_NEAR(glm::distance(OtherPosition(), Vec3(1, 2, 11.8)), 0, 1e-3);
    EXPECT_TRUE(Other().mpgc->anim->GetBool("isIdle"));
    EXPECT_EQ(FindAll<Avatar>().size(), 1u);

    // From x 1 to 9 is a gap of 8 and is jumped at once, whereas the 7.8 above was still a glide.
    ReceivePoses(R"("a": {"x": 9})");
    EXPECT_EQ(OtherPosition().x, 9);
}

TEST_F(RemotePlayers, WearTheirNickSkinAndLevel) {
    EnterRoom();
    Receive("playersinfo", R"({"res": {"a": {"nick": "Early"}}})");
    EXPECT_FALSE(FindFirst<Avatar>());

    ReceivePoses(
        R"("a": {"x": -2, "y": 1, "z": 5}, "b": {"y": 1, "z": 4, "ry": 1, "rw": 0}, "c": {"x": 2, "y": 1, "z": 5})");
    // A tag stays hidden until the first labels for its avatar have come.
    EXPECT_FALSE(Other().txtNick->Owner().IsActiveInHierarchy());
    // The first two nicks hold the same letters in another order and must get the same skin. The
    // ranks try the limits: 0 is raised to 1, 1e99 is cut to 999 and 12.9 drops its fraction.
    Receive("playersinfo", R"({"res": {"a": {"nick": "Çağrı", "rank_id": 0}, "b": {"nick": "ığaÇr", "rank_id": 1e99},)"
                           R"("c": {"nick": "<b>two\nlines", "rank_id": 12.9}}})");
    Step();
    Screenshot("room-players");

    const std::vector<Avatar*> all = FindAll<Avatar>();
    EXPECT_EQ(all[0]->meshCubePlayer->material, all[1]->meshCubePlayer->material);
    EXPECT_NE(all[0]->meshCubePlayer->material, all[2]->meshCubePlayer->material);
    EXPECT_EQ((Names{all[0]->mpLevelText->text, all[1]->mpLevelText->text, all[2]->mpLevelText->text}),
              (Names{"1", "999", "12"}));
    EXPECT_EQ(all[2]->txtNick->text, "<b>two lines");
    EXPECT_FALSE(all[2]->txtNick->style.rich);
    // This avatar is turned half round, yet his tag does not turn with him.
    EXPECT_NEAR(all[1]->playerHUD->Forward().z, 1, 1e-3);
}

TEST_F(RemotePlayers, LookNoBiggerUpCloseThanFromAFewStepsAway) {
    EnterRoom();
    const Vec3 eye = Camera::Main()->Owner().Position();
    // How tall the tag looks: its size over its distance.
    const auto looks = [&](float away) {
        ReceivePoses(fmt::format(R"("a": {{"x": {}, "y": {}, "z": {}}})", eye.x, eye.y - 2, eye.z + away));
        // Long enough for the glide to end, as the tag is measured where the avatar comes to rest.
        Advance(3s);
        const Object& tag = *Other().playerHUD;
        return tag.LocalScale().x / glm::distance(tag.Position(), eye);
    };
    // Between 1.5 and 4 units the tag shrinks along with the distance and looks the same. Beyond
    // that it keeps its size, so at 12, three times as far as 4, it looks a third as tall.
    const float near = looks(1.5f), middle = looks(4), far = looks(12);
    EXPECT_NEAR(near, middle, middle * 0.05f);
    EXPECT_NEAR(far, middle / 3, middle * 0.05f);
}

TEST_F(RemotePlayers, KeepLabelsThatComeWithTheirFirstPose) {
    EnterRoom();
    // A raw Socket.IO packet, where the leading 2 marks an event. The labels follow right behind
    // it and must not get lost.
    room.SendRaw(R"(2["playersPos",{"res":{"a":{"z":4}}}])");
    Receive("playersinfo", R"({"res": {"a": {"nick": "Ada"}}})");
    Step();
    EXPECT_TRUE(Other().txtNick->Owner().IsActiveInHierarchy());
}

TEST_F(RemotePlayers, AreHiddenWhenGoneOrAwayAndComeBackWithTheirNextPose) {
    EnterRoom();
    const auto shown = [&] { return Other().playerModel->IsActiveInHierarchy(); };
    const auto labelled = [&] { return Other().txtNick->Owner().IsActiveInHierarchy(); };
    ReceivePoses(R"("a": {"z": 4})");

    for (const auto& [name, payload] :
         {std::pair{"leaveroom", R"({"id": "a"})"}, {"connectToRoom", R"({"room": "Tower"})"}}) {
        Receive(name, payload);
        EXPECT_FALSE(shown()) << name;
        ReceivePoses(R"("a": {"z": 4})");
        EXPECT_TRUE(shown()) << name;
    }

    frameTime = 0.25;
    // His last pose came just before this. He has to outlast 170 seconds of silence and be gone
    // after 180.
    Advance(170s);
    EXPECT_TRUE(shown());
    Advance(10s);
    EXPECT_FALSE(shown());
    // His labels keep coming while he is away, and must not float over nothing.
    Receive("playersinfo", R"({"res": {"a": {"nick": "Ada", "rank_id": 3}}})");
    Step();
    EXPECT_FALSE(labelled());
    EXPECT_EQ(Other().txtNick->text, "Ada");

    ReceivePoses(R"("a": {"z": 5})");
    EXPECT_TRUE(shown());
    EXPECT_TRUE(labelled());
    // Hidden objects are counted too, so this shows that the old avatar came back and no second
    // one was made.
    EXPECT_EQ(FindAll<Avatar>(Among::All).size(), 1u);
}

TEST_F(RemotePlayers, RideThePlatformThatTheyName) {
    EnterRoom(Course().Floor(3).Ferry().Floor(2));
    const auto& [name, platform] = *Kestro::Game::PlatformCatcher::platforms->begin();

    // Until a parent of his is known, his pose counts as one on a platform, held in the world.
    ReceivePoses(R"("a": {"x": 3, "y": 1, "z": 2, "lx": 3, "ly": 1, "lz": 5, "pr": "Elsewhere"})");
    EXPECT_TRUE(Other().IsOnMovingPlatform());
    Step();
    // He appears at z 2 and heads for the lz of 5. One frame covers a sixtieth of those 3 units,
    // which is 0.05.
    EXPECT_NEAR(OtherPosition().z, 2 + 3.0 / 60, 1e-3);
    EXPECT_FALSE(Logged("SetParent: transform.parent = null"));

    ReceivePoses(fmt::format(R"("a": {{"x": 3, "y": 1, "z": 2, "lx": 0, "ly": 1, "lz": 0, "pr": "{}"}})", name));
    Advance(6s);
    // The platform keeps moving, so three looks at different moments rule out a match by chance.
    for (int look = 0; look < 3; ++look, Advance(0.7s))
        EXPECT_NEAR(glm::distance(OtherPosition(), platform->ToWorld({0, 1, 0})), 0, 0.05);

    // A pose that names no parent takes him off the platform, and x, y and z count in the world
    // again.
    ReceivePoses(R"("a": {"x": 0, "y": 1, "z": 10})");
    EXPECT_TRUE(Logged("SetParent: transform.parent = null"));
    EXPECT_FALSE(Other().IsOnMovingPlatform());
    Advance(3s);
    EXPECT_NEAR(glm::distance(OtherPosition(), Vec3(0, 1, 10)), 0, 0.01);
}

TEST_F(RemotePlayers, CountAsDeadWhenTheyTurnUpAtTheStartAndBlockNobody) {
    EnterRoom(Course().Floor(6).Finish());
    // Turning up near the start for the first time is no death. Only coming back there from z 20,
    // further down, is one.
    ReceivePoses(R"("a": {"x": 0, "y": 1, "z": 0.1})");
    Advance(0.5s);
    Receive("playersinfo", R"({"res": {"a": {"nick": "Ada"}}})");
    ReceivePoses(R"("a": {"z": 20})");
    Advance(0.5s);
    EXPECT_THAT(Lines("DeathNick"), IsEmpty());

    // The second player is put at z 3, in the way of the walk to the finish.
    ReceivePoses(R"("a": {"z": 0.1}, "b": {"y": 1, "z": 3})");
    Advance(0.5s);
    EXPECT_THAT(Lines("DeathNick"), ElementsAre("Ada"));

    WalkToTheEnd();
    EXPECT_TRUE(Won());
}

TEST_F(RemotePlayers, StayFiniteWhateverTheirPosesHold) {
    EnterRoom();
    // 1e300 and -1e39 are beyond the range of a float and 3e38 is just inside it. An ry and rw of
    // zero have no length to divide by, yet the rotation has to come out with length 1.
    for (const char* pose : {R"("a": {"x": 1e300, "y": -1e39, "z": 3e38, "ry": 0, "rw": 0}, "b": {"z": 4})",
                             R"("a": {"x": -1e300, "lx": 1e300, "ry": 1e300, "rw": -1e300})"}) {
        ReceivePoses(pose);
        Advance(0.2s);
        EXPECT_LT(glm::length(OtherPosition()), 1e7);
        EXPECT_NEAR(glm::length(Other().Owner().Rotation()), 1, 1e-4);
        Screenshot();
    }
    EXPECT_EQ(FindAll<Avatar>().size(), 2u);
}

}  // namespace
