#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// The player's lasting choices. Only a new nick is saved at once; the rest waits for the next save.
class PrefsSO : public StateAsset {
public:
    static constexpr std::size_t longestNick = 15;  ///< UTF-16 code units.

    float Sensitivity() const { return _sensitivity; }
    void SetSensitivity(float value);
    /// Replaces one below a half, or none at all, by 1.
    void EnsureSensitivity();

    /// The name of a flag picture, or empty.
    const std::string& SelectedFlag() const { return _selectedFlag; }
    void SetSelectedFlag(std::string name);

    const std::string& ServerNick() const { return _serverNick; }
    /// An empty nick is ignored, a long one cut.
    void SetServerNick(std::string_view nick);
    /// Gives a player without a nick one.
    void NickEmptyControl();

    bool isMusicActive() const { return _isMusicActive; }
    void SetMusicActive(bool on);

    bool isFxActive() const { return _isFxActive; }
    void SetFxActive(bool on);

    /// Whether the log console is created at start-up.
    bool ConsoleMode() const;
    void SetConsoleMode(bool on);

    void OnEnable() override;

private:
    float _sensitivity = 0;
    std::string _selectedFlag;
    std::string _serverNick;
    bool _isFxActive = true;
    bool _isMusicActive = true;
};
