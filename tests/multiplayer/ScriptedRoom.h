#pragma once

#include "engine/ui/InputField.h"
#include "game/multiplayer/GameNetwork.h"
#include "game/multiplayer/NetworkPlayerMp.h"
#include "support/RunTest.h"
#include "support/ScriptedServer.h"

/// The game scene in a room whose servers do only what the test says. The clock stands still while traffic is awaited.
class ScriptedRoom : public RunTest {
protected:
    using GameNetwork = Kestro::Game::Multiplayer::GameNetwork;
    using Avatar = Kestro::Game::Multiplayer::NetworkPlayerMp;
    using Names = std::vector<std::string>;

    /// Returns at the moment of connecting.
    void EnterRoom(MapData map = Course().Width(9).Floor(12).Finish()) {
        JoinSetup::Join({"eu1", "Tower", room.Address(), chatAddress});
        room.Freeze();
        Enter(std::move(map));
        room.Thaw();
        Await([&] { return room.Count("joinroom") == 1; });
    }

    void Await(const Condition& done) { AwaitTraffic(done, Clock::Stopped); }

    /// Returns once the game has handled it.
    void Receive(const std::string& name, const std::string& payload) {
        room.SendRaw(fmt::format(R"(2["{}",{}])", name, payload));
        const std::string mark = fmt::format("mark {}.", ++marks);
        room.Emit("register2", mark);
        Await([&] { return Logged(mark); });
    }

    /// Far enough after the last for the game to accept it.
    void ReceivePoses(const std::string& poses) {
        Advance(0.05s);
        Receive("playersPos", R"({"res": {)" + poses + "}}");
    }

    /// The names of all that the game has sent since the last call.
    Names Sent() {
        const std::size_t marksHeard = room.Count("chatmessage");
        The<GameNetwork>().m_InputField->SetValue("mark");
        The<GameNetwork>().ChatInputSend();
        Await([&] { return room.Count("chatmessage") > marksHeard; });

        Names names;
        for (; read < room.All().size(); ++read)
            if (const std::string& name = room.All()[read].name; name != "chatmessage" && name[0] != '$')
                names.push_back(name);
        return names;
    }

    std::string LastSent(const std::string& name) { return room.Payloads(name).back().Text(); }

    /// What the active texts of that name read, from the top of the screen down.
    Names Lines(const std::string& name) {
        std::vector<Object*> found = FindAllNamed(name);
        std::ranges::sort(found, std::greater(), [&](Object* line) { return CenterOf(*line).y; });
        Names lines;
        for (const Object* line : found) lines.push_back(line->Require<Text>().Shown());
        return lines;
    }

    ScriptedServer room;
    std::string chatAddress = "127.0.0.1:1";

private:
    int marks = 0;
    std::size_t read = 0;
};
