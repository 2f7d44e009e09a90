#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "support/ChildProcess.h"

/// Polls in real time, and throws after three minutes: a sanitized build on a busy machine draws slowly.
void WaitUntil(const std::function<bool()>& done);

/// The real game, with its whole log read back.
class GameProcess {
public:
    /// It gets no sound device and no session bus, unless `environment` gives it one.
    GameProcess(std::vector<std::string> options, std::vector<std::string> environment,
                const Path& program = BuildPath("stridefall"));

    void AwaitOutput(const std::string& text);
    /// Gives the exit code.
    int AwaitExit();

    std::string output;  ///< Both streams, as far as they have been read.

private:
    void Read();

    ChildProcess process;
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
    /// `point` is in pixels from the window's bottom left.
    void Click(Vec2 point);
    /// As the window's close button does.
    void CloseGame();

    /// The colour of a pixel of the window, as 0xRRGGBB; counted from the top left.
    unsigned long PixelAt(int x, int y);

private:
    ChildProcess server;
    std::string display, variable;
    unsigned long window = 0;
};
