#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "support/ChildProcess.h"

/// Polls in real time, and throws after three minutes: a sanitized build on a busy machine draws slowly.
void WaitUntil(const std::function<bool()>& done);

/// The real game, with its whole log read back.
class GameProcess {
public:
    /// It gets no sound device and no session bus, unless `environment` gives it one.
    GameProcess(std::vector<std::string> options, std::vector<std::string> environment,
                const Path& program = BuildPath("stridefall"));

    // Each look reads on from where the last one found its text, so that a line that comes back is waited for anew.

    void AwaitOutput(const std::string& text) { AwaitFirstOf({text}); }
    /// Gives the index of the text that came first.
    std::size_t AwaitFirstOf(const std::vector<std::string>& texts);
    /// Whether it has come by now.
    bool Printed(const std::string& text) { return FirstPrinted({text}).has_value(); }
    bool HasEnded();
    /// Gives the exit code.
    int AwaitExit();

    std::string output;  ///< Both streams, as far as they have been read.

private:
    void Read();
    std::optional<std::size_t> FirstPrinted(const std::vector<std::string>& texts);

    ChildProcess process;
    std::size_t seen = 0;  ///< How much of `output` the waits have passed.
};

/// An X server of the test's own, and a player's hands on it.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop() { server.Stop(); }

    /// "DISPLAY=:n".
    const std::string& Variable() const { return variable; }

    /// Runs xdotool, and waits for it.
    void Do(std::vector<std::string> command);
    /// Does what a window manager would, once the game has a window.
    void FocusGame();
    /// Whether the game's window is on the screen.
    bool GameShown();
    /// `point` is in pixels from the window's bottom left.
    void Click(Vec2 point);
    /// As the window's close button does.
    void CloseGame();

    /// The colour of a pixel of the window, as 0xRRGGBB; counted from the top left.
    unsigned long PixelAt(int x, int y);
    /// The whole window as it is shown. Also saved as NAME.png in the folder that STRIDEFALL_SHOTS names, if it is set.
    Picture Screenshot(const std::string& name);

private:
    /// Gives xdotool's exit code.
    int Run(const std::vector<std::string>& command);

    ChildProcess server;
    std::string display, variable;
    unsigned long window = 0;
    Size windowSize;
};
