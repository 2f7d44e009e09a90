// Times the game's start against a bare window's, side by side, and weighs the game at its menu.
//
// Each run starts a virtual screen of 1280 by 720 with software OpenGL, whose picture this program reads straight from
// the server's memory, a millisecond apart. The bare window counts from its start to its first frame on the screen;
// the game, from its start to the first frame that shows the menu's PLAY as the tests' harness draws it. Ten seconds
// later the game's resident memory is read. The first pair of runs warms the disk cache and the game's home, and is
// not counted. Another build of the game, given with --before, is timed in the same runs, each right after this one,
// so that a change is measured against what it changes on a machine that other work slows now and then. The game's
// home is kept from run to run, as a player's is, unless --home empty gives each start a home of its own that holds
// only the preference that the privacy notice was seen, as on a first start.
//
// usage: stridefall-startup [--runs N] [--before PROGRAM] [--home warm|empty]

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "BareWindow.h"
#include "engine/ui/Canvas.h"
#include "support/ChildProcess.h"
#include "support/GameHarness.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

const Size screenSize{1280, 720};
constexpr auto giveUp = std::chrono::seconds(90);
constexpr auto settle = std::chrono::seconds(10);

/// A rectangle of the screen, counted from its top left.
struct Region {
    Size corner, size;
};

/// 8-bit RGB, top row first.
using Pixels = std::vector<std::uint8_t>;

/// The PLAY of the menu, where the game shows it and as it looks there.
struct Look {
    Region region;
    Pixels pixels;
};

/// The mean difference of two pictures of one region, in levels of a channel.
double Difference(const Pixels& a, const Pixels& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int{a[i]} - int{b[i]});
    return sum / double(a.size());
}

Look LearnThePlayButton() {
    GameHarness harness;
    harness.window->size = screenSize;
    harness.BootToMenu();
    harness.Step(30);  // Past any fade.
    Canvas::ArrangeAll();
    const Rect bounds = harness.Shown("txtMenuPlay").Require<Widget>().Bounds();
    const Rect pixels{bounds.min * Canvas::PixelsPerUnit(), bounds.max * Canvas::PixelsPerUnit()};
    const Size corner(glm::ceil(pixels.min.x), glm::ceil(screenSize.y - pixels.max.y));
    const Size size = Size(glm::floor(pixels.max.x), glm::floor(screenSize.y - pixels.min.y)) - corner;

    const Picture shot = harness.Screenshot();
    Look look{{corner, size}, {}};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Color color = shot.At(corner.x + x, corner.y + y);
            for (float channel : {color.r, color.g, color.b}) look.pixels.push_back(std::lround(channel * 255));
        }
    return look;
}

/// An X server whose screen lies in a file that it maps, so that reading it costs nothing and changes nothing.
class VirtualScreen {
public:
    VirtualScreen()
        : server({"Xvfb", "-displayfd", "1", "-fbdir", folder.path, "-nolisten", "tcp", "-noreset", "-screen", "0",
                  fmt::format("{}x{}x24", screenSize.x, screenSize.y)}),
          display("DISPLAY=:" + server.AwaitLine()) {
        const int file = open((folder.path / "Xvfb_screen0").c_str(), O_RDONLY);
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0) throw std::runtime_error("The virtual screen cannot be read");
        length = status.st_size;
        void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED, file, 0);
        close(file);
        if (mapped == MAP_FAILED) throw std::runtime_error("The virtual screen cannot be mapped");
        bytes = static_cast<const std::uint8_t*>(mapped);

        // An XWD header, its numbers big-endian, then the colour map and the pixels, four bytes each, blue first.
        const auto number = [&](int index) {
            const std::uint8_t* at = bytes + 4 * index;
            return std::uint32_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3];
        };
        const std::uint32_t headerSize = number(0), bitsPerPixel = number(11), colours = number(19);
        rowLength = number(12);
        pixels = bytes + headerSize + 12 * colours;
        if (number(4) != std::uint32_t(screenSize.x) || bitsPerPixel != 32 ||
            pixels + rowLength * screenSize.y > bytes + length)
            throw std::runtime_error("The virtual screen is not laid out as expected");
    }
    ~VirtualScreen() {
        munmap(const_cast<std::uint8_t*>(bytes), length);
        server.Stop();
    }

    const std::string& Variable() const { return display; }

    Pixels Read(Region region) const {
        Pixels out;
        out.reserve(3 * region.size.x * region.size.y);
        for (int y = region.corner.y; y < region.corner.y + region.size.y; ++y) {
            const std::uint8_t* pixel = pixels + y * rowLength + 4 * region.corner.x;
            for (int x = 0; x < region.size.x; ++x, pixel += 4) out.insert(out.end(), {pixel[2], pixel[1], pixel[0]});
        }
        return out;
    }

private:
    TempFolder folder;
    ChildProcess server;
    std::string display;
    const std::uint8_t* bytes = nullptr;
    const std::uint8_t* pixels = nullptr;
    std::size_t length = 0, rowLength = 0;
};

struct Outcome {
    double seconds;
    double residentMegabytes;
};

std::vector<std::string> Environment(const VirtualScreen& screen) {
    return {screen.Variable(),
            "LIBGL_ALWAYS_SOFTWARE=1",
            "WAYLAND_DISPLAY=none",
            "XDG_RUNTIME_DIR=/nonexistent",
            "LC_ALL=C",
            "ALSOFT_DRIVERS=none",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"};
}

double ResidentMegabytes(pid_t process) {
    const std::string rollup = Files::Read(fmt::format("/proc/{}/smaps_rollup", process));
    const auto at = rollup.find("\nRss:");
    if (at == rollup.npos) throw std::runtime_error("The process's memory cannot be read");
    return std::stod(rollup.substr(at + 5)) / 1024;
}

/// Starts `command` on a screen of its own, and waits for `shown` to hold of what the screen shows.
Outcome TimeToShown(const std::vector<std::string>& command, Region region,
                    const std::function<bool(const Pixels&)>& shown) {
    const VirtualScreen screen;
    if (shown(screen.Read(region))) throw std::runtime_error("The screen shows it before anything started");
    const auto start = Clock::now();
    ChildProcess program(command, Environment(screen));
    for (;;) {
        if (shown(screen.Read(region))) break;
        if (Clock::now() - start > giveUp) throw std::runtime_error(command.front() + " did not show what it should");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Seconds taken = Clock::now() - start;
    for (const auto until = Clock::now() + settle; Clock::now() < until;) {
        while (program.TakeLine()) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const Outcome outcome{taken.count(), ResidentMegabytes(program.Id())};
    program.Stop();
    return outcome;
}

struct Range {
    double least = 1e300, most = 0;
    std::vector<double> values;

    void Add(double value) {
        least = std::min(least, value), most = std::max(most, value);
        values.push_back(value);
    }
    double Median() const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        const std::size_t half = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
    }
};

struct Options {
    int runs = 3;
    std::optional<Path> before;
    bool emptyHome = false;
};

constexpr std::string_view usage = "usage: stridefall-startup [--runs N] [--before PROGRAM] [--home warm|empty]";

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--runs")
            options.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--before")
            options.before = std::filesystem::absolute(argv[i + 1]);
        else if (name == "--home" &&
                 (argv[i + 1] == std::string_view("warm") || argv[i + 1] == std::string_view("empty")))
            options.emptyHome = argv[i + 1] == std::string_view("empty");
        else
            throw std::runtime_error("unknown option");
    }
    if (argc % 2 == 0) throw std::runtime_error("an option lacks its value");
    return options;
}

/// A game's figures over the runs.
struct Game {
    std::string name;
    std::vector<std::string> command;
    Range ratio, memory, seconds;
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h")))
        return fmt::print("{}\n", usage), 0;
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::runtime_error& error) {
        return fmt::print(stderr, "stridefall-startup: {}\n{}\n", error.what(), usage), 2;
    }

    const Look play = LearnThePlayButton();
    const auto showsPlay = [&play](const Pixels& seen) { return Difference(seen, play.pixels) < 6; };

    // The bare window fills the screen, so a patch of its pixels tells when it has drawn.
    const Region patch{{screenSize.x / 2 - 8, screenSize.y / 2 - 8}, {16, 16}};
    const auto showsBare = [](const Pixels& seen) {
        for (std::size_t i = 0; i < seen.size(); i += 3)
            if (seen[i] != BareWindow::red || seen[i + 1] != BareWindow::green || seen[i + 2] != BareWindow::blue)
                return false;
        return true;
    };

    const TempFolder homes;
    const auto gameCommand = [&](const Path& program) {
        return std::vector<std::string>{program, "--home", homes.path / "home",
                                        fmt::format("--size={}x{}", screenSize.x, screenSize.y)};
    };
    const auto makeHome = [&homes] {
        std::filesystem::remove_all(homes.path / "home");
        std::filesystem::create_directories(homes.path / "home/config");
        Files::Write(homes.path / "home/config/preferences.json", R"({"privacy2":"True"})");
    };
    makeHome();
    std::vector<Game> games{{"game", gameCommand(BuildPath("stridefall"))}};
    if (options.before) games.push_back({"before", gameCommand(*options.before)});
    const std::vector<std::string> bare{BuildPath("stridefall-bare-window"),
                                        fmt::format("{}x{}", screenSize.x, screenSize.y)};

    Range bareMemory, bareSeconds;
    for (int run = 0; run <= options.runs; ++run) {
        const Outcome window = TimeToShown(bare, patch, showsBare);
        std::string line =
            fmt::format("run {}: bare window {:.3f} s, {:.0f} MB", run, window.seconds, window.residentMegabytes);
        for (Game& game : games) {
            if (options.emptyHome) makeHome();
            const Outcome menu = TimeToShown(game.command, play.region, showsPlay);
            line += fmt::format("; {} {:.3f} s to PLAY, ratio {:.2f}, {:.0f} MB", game.name, menu.seconds,
                                menu.seconds / window.seconds, menu.residentMegabytes);
            if (run == 0) continue;
            game.ratio.Add(menu.seconds / window.seconds);
            game.seconds.Add(menu.seconds);
            game.memory.Add(menu.residentMegabytes);
        }
        if (run == 0) continue;  // Warming up.
        bareMemory.Add(window.residentMegabytes);
        bareSeconds.Add(window.seconds);
        fmt::print("{}\n", line);
        std::fflush(stdout);
    }
    // A run's ratio suffers from a slow moment of either program; the medians' ratio less so.
    for (const Game& game : games)
        fmt::print(
            "{}: start to PLAY / start to a bare window's first frame {:.2f}-{:.2f}, of the medians {:.2f}; "
            "resident at the menu, {} s after PLAY shows, {:.0f}-{:.0f} MB\n",
            game.name, game.ratio.least, game.ratio.most, game.seconds.Median() / bareSeconds.Median(), settle.count(),
            game.memory.least, game.memory.most);
    fmt::print("bare window: resident {:.0f}-{:.0f} MB; {} runs, {}\n", bareMemory.least, bareMemory.most, options.runs,
               options.emptyHome ? "each start with an empty home" : "the home kept from start to start");
} catch (const std::exception& error) {
    fmt::print(stderr, "stridefall-startup: {}\n", error.what());
    return 1;
}
