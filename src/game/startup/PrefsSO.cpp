/*
 * Holds the player's choices in memory and writes each change through to Preferences. OnEnable
 * fills the copies, so it must run before the getters mean anything. Console mode alone has no
 * copy and is read from Preferences on every call.
 */
#include "game/startup/PrefsSO.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"

namespace {
constexpr auto sensitivityKey = "opt_sens";
constexpr auto flagKey = "Pref_SelectedFlag";
constexpr auto nickKey = "ServerNick";
constexpr auto musicKey = "b_music";
constexpr auto fxKey = "b_fx";
constexpr auto consoleKey = "ConsoleMode";
}  // namespace

void PrefsSO::OnEnable() {
    _sensitivity = Preferences::GetFloat(sensitivityKey);
    _selectedFlag = Preferences::GetString(flagKey);
    _serverNick = Preferences::GetString(nickKey);

    // Writes the default only where no choice is stored, so a player who turned the sound off
    // keeps it off.
    for (const char* key : {musicKey, fxKey})
        if (!Preferences::Has(key)) Preferences::SetBool(key, true);
    Preferences::Save();
    _isMusicActive = Preferences::GetBool(musicKey);
    _isFxActive = Preferences::GetBool(fxKey);
}

void PrefsSO::SetSensitivity(float value) { Preferences::SetFloat(sensitivityKey, _sensitivity = value); }

void PrefsSO::EnsureSensitivity() {
    // For example, 0.4 becomes 1, while 0.5 stays.
    if (_sensitivity < 0.5f) SetSensitivity(1);
}

void PrefsSO::SetSelectedFlag(std::string name) { Preferences::SetString(flagKey, _selectedFlag = std::move(name)); }

void PrefsSO::SetServerNick(std::string_view nick) {
    if (nick.empty()) return;
    // Cut before it is stored, so the copy in memory and the stored nick agree.
    _serverNick = Strings::Cut(nick, longestNick);
    Preferences::SetString(nickKey, _serverNick);
    Preferences::Save();
}

void PrefsSO::NickEmptyControl() {
    // "Player" and five digits make 11 characters, within longestNick, so the cut leaves the
    // number whole.
    if (_serverNick.empty()) SetServerNick(fmt::format("Player{}", Random::Range(10000, 99999)));
}

void PrefsSO::SetMusicActive(bool on) { Preferences::SetBool(musicKey, _isMusicActive = on); }

void PrefsSO::SetFxActive(bool on) { Preferences::SetBool(fxKey, _isFxActive = on); }

bool PrefsSO::ConsoleMode() const { return Preferences::GetBool(consoleKey); }

void PrefsSO::SetConsoleMode(bool on) { Preferences::SetBool(consoleKey, on); }
