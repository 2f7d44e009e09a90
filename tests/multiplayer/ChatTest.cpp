/*
 * Plays a chat server beside the scripted room and checks which lines show on screen and which
 * messages leave the game. Tests of the chat socket begin with EnterChat, which returns once the
 * client has joined. From then on Hear brings in an event from the chat server, Receive does the
 * same over the room's socket, and Say sends a message by key presses. Lines from both sockets
 * land in one list, so the tests read it as a whole.
 */
#include "engine/ui/Canvas.h"
#include "game/multiplayer/ChatCanvas.h"
#include "game/multiplayer/ChatServerSO.h"
#include "multiplayer/ScriptedRoom.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Chat : public ScriptedRoom {
protected:
    // The address has to be in place before the room is entered. The wait for exactly one joinchat
    // makes sure that later events find a listening client.
    void EnterChat() {
        chatAddress = chat.Address();
        EnterRoom();
        Advance(1s);
        Await([&] { return chat.Count("joinchat") == 1; });
    }

    // Waits for one more line object, not for a text, so the same text can be heard many times in
    // a row. An event that shows no line would wait in vain here and has to go through chat.Emit.
    void Hear(const std::string& name, Json payload) {
        const std::size_t before = FindAllNamed("ChatLine").size();
        chat.Emit(name, std::move(payload));
        Await([&] { return FindAllNamed("ChatLine").size() > before; });
    }

    void Say(const std::string& text) {
        Tap(Key::T);
        Type(text);
        Tap(Key::Enter);
    }

    ScriptedServer chat{R"({"transports": ["websocket"]})"};
};

TEST_F(Chat, AKeyOpensItEnterSendsAndTypingMovesNobody) {
    EnterChat();
    EXPECT_EQ(chat.Payloads("joinchat").front().Text(), R"({"chatroom":"eu1-Tower"})");
    // An empty text closes the input and sends nothing: the first chatmessage found below is
    // already the next one.
    Say("");
    EXPECT_FALSE(Visible("inpChat"));

    const Vec3 before = PlayerPosition();
    Tap(Key::T);
    // The keys stay down while the text is typed and for half a second after, so a key that leaked
    // through to the player would have time to move him.
    for (const Key key : {Key::W, Key::Space, Key::M}) Press(key);
    Type("w m é");
    Advance(0.5s);
    EXPECT_NEAR(glm::distance(PlayerPosition(), before), 0, 0.01);
    for (const Key key : {Key::W, Key::Space, Key::M}) Release(key);
    Tap(Key::Enter);

    Await([&] { return chat.Count("chatmessage") > 0; });
    EXPECT_EQ(chat.Payloads("chatmessage").front().Text(), R"({"msg":"w m é","nick":"Tester"})");
    EXPECT_FALSE(Visible("inpChat"));
    // With the input closed, the same key must walk again.
    HoldUntil(Key::W, [&] { return PlayerPosition().z > 2; });
}

TEST_F(Chat, LinesOfBothSocketsShowNewestFirstForTenSeconds) {
    EnterChat();
    Hear("notification", Json::Members{{"noti", "Welcome"}});
    Advance(1s);
    Receive("chatinfo", R"({"info": "Ada joined"})");
    Receive("chatking", R"({"newking": "abcdefghijklmnopqr"})");
    Hear("chatmessage", Json::Members{{"msg", std::string(120, 'x')}, {"nick", "abcdefghijklmnopqr"}, {"numb", "7"}});
    Receive("chatmessage", R"({"msg": "hi", "nick": "Bo", "numb": null})");

    // The nicks of 18 letters are cut to 15 and the 120 x's to 80, and a null numb leaves nothing
    // behind the "#".
    EXPECT_THAT(Lines("ChatText"),
                ElementsAre("Bo#: hi", "abcdefghijklmno#7: " + std::string(80, 'x'), "New King: abcdefghijklmno",
                            "Info: Ada joined", "Notification: Welcome"));
    Tap(Key::T);
    Screenshot("room-chat");
    EXPECT_THAT(ClippedTexts(), IsEmpty());

    // The welcome line is a second older than the rest: 1 + 9 seconds take it away alone, and one
    // more second clears the other four.
    Advance(9s);
    EXPECT_EQ(Lines("ChatText").size(), 4u);
    Advance(1s);
    EXPECT_THAT(Lines("ChatText"), IsEmpty());
}

TEST_F(Chat, NobodyCanOpenATagForgeALineOrPushTheNewestOutOfSight) {
    EnterChat();
    // The line feed turns into a space, so "Info: free" cannot start a line of its own. Tags and
    // entities are shown as they were typed.
    Hear("chatmessage", Json::Members{{"msg", "<size=99>&lt;\nInfo: free"}, {"nick", "</color><b>"}, {"numb", "<b>"}});
    EXPECT_THAT(Lines("ChatText"), ElementsAre("</color><b>#<b>: <size=99>&lt; Info: free"));

    for (int line = 0; line < 30; ++line) Hear("chatinfo", Json::Members{{"info", "flood"}});
    // The newest line is the first child. Its centre is brought from pixels to canvas units to be
    // compared with the bounds of the list.
    const Vec2 newest = CenterOf(*Shown("ChatList").Children().front()) / Canvas::PixelsPerUnit();
    EXPECT_TRUE(Shown("ChatList").Require<Widget>().Bounds().Contains(newest));
}

TEST_F(Chat, AnEventWithAMemberOfTheWrongKindShowsNothing) {
    EnterChat();
    chat.Emit("notification", Json::Members{{"noti", 5}});
    chat.Emit("chatinfo", Json::Members{{"info", Json::Array{}}});
    chat.Emit("chatmessage", Json::Members{{"msg", "hi"}, {"nick", "Bo"}, {"numb", 7}});
    // Bad events show nothing that could be waited for. This good one is sent last over the same
    // socket, so once its line shows, the three before it have been handled.
    Hear("chatinfo", Json::Members{{"info", "Ada joined"}});
    EXPECT_THAT(Lines("ChatText"), ElementsAre("Info: Ada joined"));
    EXPECT_EQ(UnexpectedErrors().size(), 3u);
    AllowError("JSON member");
}

TEST_F(Chat, RejoinsAfterADropButNotAfterBeingSentAway) {
    EnterChat();
    chat.DropClients();
    Await([&] { return chat.Count("joinchat") == 2; });

    chat.Emit("dc", Json::Members{});
    room.Emit("dc", Json::Members{});
    // Both sockets were told to go, and neither may be left open or come back.
    Await([&] { return !SocketIoClient::AnyOpen(); });
    Say("anyone?");
}

TEST_F(Chat, WithoutAChatRoomTheRoomsOwnLinesStillShow) {
    JoinSetup::Join({"eu1", "Tower", room.Address(), chat.Address()});
    // Cleared between joining and entering, which is why this test doesn't use EnterChat.
    Kestro::SO::ChatServerSO::i->serverRoom.clear();
    Enter(Course().Floor(3));
    Advance(1s);
    Await([&] { return room.Count("joinroom") == 1; });

    Receive("chatinfo", R"({"info": "Ada joined"})");
    EXPECT_THAT(Lines("ChatText"), ElementsAre("Info: Ada joined"));
    Say("hello");
    // Without a chat room the message goes out over the room's own socket.
    Await([&] { return room.Count("chatmessage") == 1; });
    EXPECT_EQ(LastSent("chatmessage"), R"({"msg":"hello","nick":"Tester"})");

    Tap(Key::T);
    EXPECT_FALSE(Visible("btnSendMessage"));
    EXPECT_EQ(chat.Count("$connected"), 0u);
}

}  // namespace
