/*
 * Runs the game as a child process and gives it a private X server to draw on. GameProcess gathers
 * the log in one string and searches it onward from a mark, while VirtualDesktop acts through
 * xdotool and through Xlib connections opened for one call each. FocusGame must come before Click,
 * CloseGame, PixelAt and Screenshot, because it finds the window that they use, and its size.
 */
#include "support/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "support/SoftwareDriver.h"

namespace {

using namespace std::chrono_literals;

const Size screen{1280, 720};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The game's own leak check, like the tests', needs the graphics driver loaded to the end.
std::vector<std::string> KeepingTheDriverLoaded(std::vector<std::string> environment) {
#ifdef __SANITIZE_ADDRESS__
    environment.push_back("ASAN_OPTIONS=" + AsanOptionsWithThePreload());
    environment.push_back(std::string("LD_PRELOAD=") + softwareDriver);
#endif
    return environment;
}

auto Connect(const std::string& display) {
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection) throw std::runtime_error("The X server does not answer");
    return connection;
}

bool HasEnded(const ChildProcess& process) {
    siginfo_t info{};
    // WNOWAIT leaves the ended child to be collected later, so that Stop can still give its exit
    // code. With WNOHANG the call also returns 0 while the child runs, and only si_pid, zeroed
    // above, tells the two apart. A failing call counts as ended.
    return waitid(P_PID, process.Id(), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/// Throws when the server has no such window, or no longer.
auto WindowImage(Display* connection, unsigned long window, int x, int y, Size size) {
    constexpr auto destroy = [](XImage* image) { XDestroyImage(image); };  // A macro, so not to be taken by address.
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(connection, window, x, y, size.x, size.y, AllPlanes, ZPixmap));
    if (!image) throw std::runtime_error("The game's window cannot be read");
    return image;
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

// The second "sh" becomes $0, so "$@" is the program and its options. The shell joins the two
// streams, and exec then puts the game in its place, so that the process watched and the exit code
// are the game's own.
GameProcess::GameProcess(std::vector<std::string> options, std::vector<std::string> environment, const Path& program)
    : process(Joined({"sh", "-c", R"(exec "$@" 2>&1)", "sh", program}, options),
              Joined({"DISPLAY=", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=/nonexistent", "LC_ALL=C",
                      "ALSOFT_DRIVERS=none", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"},
                     KeepingTheDriverLoaded(environment))) {}

void GameProcess::Read() {
    while (const auto line = process.TakeLine()) output += *line + '\n';
}

std::optional<std::size_t> GameProcess::FirstPrinted(const std::vector<std::string>& texts) {
    Read();
    std::optional<std::size_t> first;
    // Starting at npos, which find also gives for a missing text, lets only a real find be
    // smaller. The earliest place in the output wins, not the first in the list: in
    // "loading\nready\n", {"ready", "loading"} are found at 8 and 0, so the result is 1 and `seen`
    // moves to 7. Without a find `seen` stays put.
    std::size_t at = output.npos;
    for (std::size_t each = 0; each < texts.size(); ++each)
        if (const auto found = output.find(texts[each], seen); found < at) first = each, at = found;
    if (first) seen = at + texts[*first].size();
    return first;
}

std::size_t GameProcess::AwaitFirstOf(const std::vector<std::string>& texts) {
    std::optional<std::size_t> first;
    WaitUntil([&] {
        // Asked before reading. The other way round, a text printed between the read and the exit
        // would be missed and reported as an early end.
        const bool ended = HasEnded();
        first = FirstPrinted(texts);
        if (ended && !first) throw std::runtime_error("The game ended early:\n" + output);
        return first.has_value();
    });
    return *first;
}

// Without the leading colons the name would find this method, which takes no process.
bool GameProcess::HasEnded() { return ::HasEnded(process); }

int GameProcess::AwaitExit() {
    WaitUntil([&] { return Read(), HasEnded(); });
    // Takes what was printed between the last read and the end.
    Read();
    return process.Stop();
}

// With -displayfd the server picks a free display number itself and prints it once it is ready, so
// awaiting that line also awaits the server. With -noreset it keeps its state when the last client
// leaves, as happens between these short connections. The members are initialised in the order of
// their declaration, which has to stay server, display, variable.
VirtualDesktop::VirtualDesktop()
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
              fmt::format("{}x{}x24", screen.x, screen.y)}),
      display(":" + server.AwaitLine()),
      variable("DISPLAY=" + display) {}

int VirtualDesktop::Run(const std::vector<std::string>& command) {
    ChildProcess xdotool(Joined({"xdotool"}, command), {variable});
    WaitUntil([&] { return HasEnded(xdotool); });
    return xdotool.Stop();
}

void VirtualDesktop::Do(std::vector<std::string> command) {
    if (Run(command) != 0) throw std::runtime_error("xdotool " + command.front() + " failed");
}

bool VirtualDesktop::GameShown() { return Run({"search", "--onlyvisible", "--name", "^Stridefall$"}) == 0; }

void VirtualDesktop::FocusGame() {
    // With --sync the search itself waits for the window to appear.
    ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Stridefall$"}, {variable});
    window = std::stoul(search.AwaitLine());
    Do({"windowfocus", "--sync", std::to_string(window)});

    const auto connection = Connect(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection.get(), window, &attributes))
        throw std::runtime_error("The game's window has gone");
    // Taken once. If the window changes size later, Click and Screenshot go on using this one
    // until FocusGame is called again.
    windowSize = {attributes.width, attributes.height};
}

void VirtualDesktop::Click(Vec2 point) {
    // X counts down from the top: in a window 720 high, a point 20 above the bottom is clicked at
    // 700.
    const Size at(point.x, windowSize.y - point.y);
    Do({"mousemove", "--window", std::to_string(window), std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

void VirtualDesktop::CloseGame() {
    const auto connection = Connect(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    // This only queues the event; closing the connection at the end of the scope sends it.
    XSendEvent(connection.get(), window, False, NoEventMask, &event);
}

unsigned long VirtualDesktop::PixelAt(int x, int y) {
    const auto connection = Connect(display);
    return XGetPixel(WindowImage(connection.get(), window, x, y, {1, 1}).get(), 0, 0) & 0xFFFFFF;
}

Picture VirtualDesktop::Screenshot(const std::string& name) {
    const auto connection = Connect(display);
    const auto image = WindowImage(connection.get(), window, 0, 0, windowSize);
    Picture picture(windowSize);
    for (int y = 0; y < windowSize.y; ++y)
        for (int x = 0; x < windowSize.x; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            // Four bytes a pixel, row after row from the top: at a width of 1280, pixel (2, 1)
            // begins at 4 * (1 * 1280 + 2) = 5128.
            const auto at = picture.rgba.begin() + 4 * (y * windowSize.x + x);
            // 0x336699 becomes 51, 102, 153. The alpha is set to opaque, as the window's pixels
            // are taken for their colour only.
            at[0] = pixel >> 16 & 255, at[1] = pixel >> 8 & 255, at[2] = pixel & 255, at[3] = 255;
        }
    if (const char* folder = std::getenv("STRIDEFALL_SHOTS")) {
        std::filesystem::create_directories(folder);
        Files::Write(Path(folder) / (name + ".png"), picture.ToPng());
    }
    return picture;
}
