/*
 * Starts the game as a child process and plays it through a private X server. The server child
 * reports its display number, which becomes the DISPLAY variable that xdotool is started with and
 * that a test can hand to the game. FocusGame must run before CloseGame and PixelAt, since it
 * stores the window id they use. Waiting goes through WaitUntil, whose deadline turns a hang into
 * a failed test.
 */
#include "VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

const Size screen{1280, 720};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The graphics driver is unloaded before the leak check runs, which would strand what its own statics point to.
std::vector<std::string> KeepingTheDriverLoaded(std::vector<std::string> environment) {
#ifdef __SANITIZE_ADDRESS__
    const char* options = std::getenv("ASAN_OPTIONS");
    // Options already set are kept in front. The preloaded driver comes before the sanitizer's
    // runtime, which would refuse to start unless its link order check is off.
    environment.push_back(fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", options ? options : ""));
    environment.push_back("LD_PRELOAD=/usr/$LIB/dri/swrast_dri.so");
#endif
    return environment;
}

auto Connect(const std::string& display) {
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection) throw std::runtime_error("The X server does not answer");
    return connection;
}

// WNOWAIT leaves the ended child to be collected, so that Stop can still get its exit code. With
// WNOHANG a zero si_pid means that it still runs; a failing waitid counts as ended.
bool HasEnded(const ChildProcess& process) {
    siginfo_t info{};
    return waitid(P_PID, process.Id(), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

}  // namespace

void WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("What the test waits for did not happen");
        std::this_thread::sleep_for(10ms);
    }
}

// The shell joins stderr to stdout, and exec then puts the game in the shell's place, so the
// process id is the game's own. The second "sh" fills $0, which leaves the program and its options
// to "$@".
GameProcess::GameProcess(std::vector<std::string> options, std::vector<std::string> environment, const Path& program)
    : process(Joined({"sh", "-c", R"(exec "$@" 2>&1)", "sh", program}, options),
              Joined({"DISPLAY=", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=/nonexistent", "LC_ALL=C",
                      "ALSOFT_DRIVERS=none", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"},
                     KeepingTheDriverLoaded(environment))) {}

void GameProcess::Read() {
    while (const auto line = process.TakeLine()) output += *line + '\n';
}

void GameProcess::AwaitOutput(const std::string& text) {
    WaitUntil([&] {
        // The end is looked for before reading. The other way round, text written between the two
        // steps would be missed and reported as an early end.
        const bool ended = HasEnded(process);
        Read();
        const bool found = output.find(text) != output.npos;
        if (ended && !found) throw std::runtime_error("The game ended early:\n" + output);
        return found;
    });
}

int GameProcess::AwaitExit() {
    WaitUntil([&] { return Read(), HasEnded(process); });
    // Takes the lines written after the last poll had read but before it saw the end.
    Read();
    return process.Stop();
}

// Xvfb writes its display number once it accepts connections, so awaiting that line also waits for
// the server. The members must stay declared in this order, as each is made from the one before.
VirtualDesktop::VirtualDesktop()
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
              fmt::format("{}x{}x24", screen.x, screen.y)}),
      display(":" + server.AwaitLine()),
      variable("DISPLAY=" + display) {}

void VirtualDesktop::Do(std::vector<std::string> command) {
    ChildProcess xdotool(Joined({"xdotool"}, command), {variable});
    WaitUntil([&] { return HasEnded(xdotool); });
    if (xdotool.Stop() != 0) throw std::runtime_error("xdotool " + command.front() + " failed");
}

void VirtualDesktop::FocusGame() {
    ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Stridefall$"}, {variable});
    window = std::stoul(search.AwaitLine());
    Do({"windowfocus", "--sync", std::to_string(window)});
}

void VirtualDesktop::Click(Vec2 point) {
    // X counts from the top: a point 20 above the bottom of the 720 high screen is clicked at 700.
    const Size at(point.x, screen.y - point.y);
    Do({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

void VirtualDesktop::CloseGame() {
    const auto connection = Connect(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    // The event is only queued here; closing the connection at the end of the scope flushes it.
    XSendEvent(connection.get(), window, False, NoEventMask, &event);
}

unsigned long VirtualDesktop::PixelAt(int x, int y) {
    const auto connection = Connect(display);
    XImage* image = XGetImage(connection.get(), window, x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xFFFFFF;
}
