#include "engine/input/Input.h"
#include "engine/net/Packets.h"
#include "multiplayer/ScriptedRoom.h"
#include "robustness/Mutations.h"
#include "robustness/Watch.h"

namespace {

/// The real game, and what a player reaches with a damaged map or in a hostile room. Errors in the log are what a
/// damaged input may well cause; what counts is that the game goes on, and that its folders hold all it writes from
/// the start to the end.
class DamagedScenes : public ScriptedRoom {
protected:
    void SetUp() override {
        ScriptedRoom::SetUp();
        AllowError("");
    }

    void TearDown() override {
        ScriptedRoom::TearDown();
        EXPECT_THAT(watch.Changes(), testing::IsEmpty());
    }

    /// So many frames of running forward, jumping and looking about.
    void RunAbout(int frames) {
        Press(Key::W);
        Press(Key::Space);
        for (int frame = 0; frame < frames; ++frame) {
            if (Cursor::IsCaptured()) MoveMouse({7, frame % 5 - 2.f});  // Not after the finish, or a fall.
            Step();
        }
        Release(Key::Space);
        Release(Key::W);
    }

    const FolderWatch watch{{platform.folders.assets}};
};

/// Whether the packet is a goodbye or a refusal, after which the rest would go unheard.
bool EndsTheConnection(const std::string& text) {
    try {
        const SocketIo::Packet packet = SocketIo::Decode(text);
        const bool leaves = packet.type == SocketIo::Type::Disconnect || packet.type == SocketIo::Type::ConnectError;
        return (leaves && packet.nameSpace == "/") || (packet.type == SocketIo::Type::Event && packet.Name() == "dc");
    } catch (const PacketError&) {
        return false;
    }
}

}  // namespace

TEST_F(DamagedScenes, ADamagedMapOpensInTheGameAndTheEditorOrNotAtAll) {
    Mutator mutator({Course().Width(3).Floor(4).Portal().Lava(1).Ferry().Checkpoint().Lift().Finish().Text(),
                     Files::Read(platform.folders.assets / "courses/portal-works.json")});
    const Stopwatch clock;
    int opened = 0, tried = 0;
    while (opened < Mutator::Count(6) && ++tried < 100 * Mutator::Count(6)) {
        std::optional<MapData> map;
        try {
            map = FromJson<MapData>(tried % 2 ? mutator.Next() : mutator.NextWellFormed());
        } catch (const JsonError&) {
            continue;
        }
        ++opened;
        Play(*map);
        RunAbout(30);
        Kestro::SO::ActiveMapSO::i->activeMapData = map;
        Open("BuildScene");
        Step(3);
        Tap(Key::Enter);
        Step(3);

        // What the editor could not place, it keeps as it was.
        const auto saved = FromJson<MapData>(Files::Read(Kestro::SO::ActiveMapSO::i->activeMapFilePath));
        EXPECT_EQ(saved.data.size(), map->data.size());
        EXPECT_EQ(saved.props.size(), map->props.size());
    }
    fmt::print("{} damaged maps, of which {} could be read and were played and edited, in {:.1f} s\n", tried, opened,
               clock.Seconds());
    EXPECT_EQ(opened, Mutator::Count(6));
}

TEST_F(DamagedScenes, HostileRoomAndChatEventsLeaveTheGameRunning) {
    ScriptedServer chat{R"({"transports": ["websocket"]})"};
    chatAddress = chat.Address();
    EnterRoom();
    Advance(1s);
    Await([&] { return chat.Count("joinchat") == 1; });
    Receive("register", R"({"id": "me"})");
    Mutator mutator({
        R"(2["register",{"id":"me"}])",
        R"(2["connectToRoom",{"room":"Tower"}])",
        R"(2["leaveroom",{"id":"a"}])",
        R"(2["playersPos",{"res":{"a":{"x":1,"y":1,"z":4,"lx":0,"ly":0,"lz":0,"ry":0.5,"rw":0.8,"pr":"-"},"b":{"z":2}}}])",
        R"(2["playersinfo",{"res":{"a":{"nick":"Ann","rank_str":"Gold","rank_id":3},"b":{"nick":"<b>Bo"}}}])",
        R"(2["levelcomplete",{"res":{"nick":"Ann [12.5]","time":12.5,"score":40}}])",
        R"(2["scores",{"scores":[{"flag":"tr","nick":"Ann","time":12.5,"rank":"3"},{"nick":"Bo","time":99}]}])",
        R"(2["info",{"info":"Welcome"}])",
        R"(2["servertime",{"time":1767052800}])",
        R"(2["trap",{"trapIdx":2,"nick":"Ann"}])",
        R"(2["chatinfo",{"info":"Ann joined"}])",
        R"(2["chatmessage",{"msg":"hello <color=red>all</color>","nick":"Ann","numb":"3"}])",
        R"(2["chatking",{"newking":"Ann"}])",
        R"(2["notification",{"noti":"<b>Maintenance</b> at 10"}])",
    });

    const Stopwatch clock;
    int sent = 0;
    for (int batch = 0; batch < std::max(1, Mutator::Count(400) / 20); ++batch) {
        ScriptedServer& server = batch % 2 ? chat : room;
        for (int i = 0; i < 20; ++i) {
            const std::string packet = mutator.Next();
            if (EndsTheConnection(packet)) continue;
            server.SendRaw(packet);
            ++sent;
        }
        if (&server == &room) {
            Receive("info", R"({"info":"still here"})");
        } else {
            const std::string mark = fmt::format("chat mark {}", batch);
            chat.Emit("chatinfo", Json::Members{{"info", mark}});
            Await([&] { return Sees(mark); });
        }
        RunAbout(2);
    }
    fmt::print("{} hostile room and chat packets in {:.1f} s, which ended {} handlers\n", sent, clock.Seconds(),
               std::ranges::count(log, Log::Level::Error, &Log::Entry::level));

    ReceivePoses(R"("z": {"x": 1, "y": 1, "z": 3})");
    EXPECT_TRUE(std::ranges::any_of(FindAll<Avatar>(), [](const Avatar* avatar) {
        return avatar->Owner().Position() == Vec3(1, 1, 3);
    })) << "The game still hears the room";
}
