#pragma once

#include "engine/core/SceneList.h"
#include "support/RunTest.h"

/// A test that gets into a catalogue map's room as a friend would: from the menu, by its code.
class JoinTest : public RunTest {
protected:
    void SetUp() override {}

    Services::StoredMap Publish(const std::string& name, const Course& course) {
        return services.AddMap({.name = name, .file = course.Text(), .nick = "Maker", .featured = 2});
    }

    std::string CodeOf(const Services::StoredMap& map) { return std::to_string(services.store.RoomCode(map)); }

    /// Opens the keypad, types the code and sends it.
    void Dial(const std::string& code) {
        Tap(Key::J);
        for (const char digit : code) Tap(DigitKey(digit - '0'));
        Tap(Key::Enter);
    }

    /// Starts the application afresh.
    void JoinAs(const std::string& nick, const Services::StoredMap& map) {
        BootToMenu();
        Asset<PrefsSO>()->SetServerNick(nick);
        Dial(CodeOf(map));
        AwaitScene("GameScene");
        Advance(0.25s);
    }
};
