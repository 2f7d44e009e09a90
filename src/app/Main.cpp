#include <chrono>
#include <future>
#include <random>
#include <thread>

#include "app/Options.h"
#include "desktop/ClipboardShareSheet.h"
#include "desktop/DeviceProfile.h"
#include "desktop/Keyring.h"
#include "desktop/OpenAlSpeaker.h"
#include "desktop/SdlWindow.h"
#include "desktop/VideoModule.h"
#include "desktop/XdgUrlOpener.h"
#include "desktop/gl/GlGraphics.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Drawings.h"
#include "engine/render/TextLayout.h"
#include "scenes/Game.h"
#include "services/LocalServices.h"

namespace {

Log::Listener PrintLog(bool verbose) {
    return Log::Listen([verbose](const Log::Entry& entry) {
        constexpr const char* levels[]{"info", "warning", "error"};
        if (verbose || (entry.level == Log::Level::Error && !entry.muted))
            fmt::print(stderr, "[{}] {}\n", levels[static_cast<int>(entry.level)], entry.text);
    });
}

/// For the rare warning that a player should read even without --verbose.
void WarnOnTerminal(const std::string& text) { fmt::print(stderr, "[warning] {}\n", text); }

void RunFrames(Engine& engine, SdlWindow& window) {
    using Clock = std::chrono::steady_clock;
    // The first frame only brings in the first scene: it has nothing to show, and the window shows that one sooner
    // without it.
    engine.Step(0);
    auto last = Clock::now(), due = last;
    while (!Application::quitting) {
        const auto now = Clock::now();
        const bool atOnce = engine.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        window.Present();

        // A scene that has just come in, or a reply that a routine was waiting for, is shown as soon as it can be:
        // the pace is for the frames that follow.
        due = atOnce ? Clock::now()
                     : std::max(due + Clock::duration(std::chrono::seconds(1)) / *Application::targetFrameRate, now);
        std::this_thread::sleep_until(due);
    }
}

/// Their data lies beside the player's, not inside it: deleting the account empties that folder.
Services::Settings BuiltInServices(const Folders& folders) {
    return {.data = folders.persistent.parent_path() / "services",
            .starterCourses = folders.assets / "courses",
            .adminToken = Services::AdminTokenFromEnvironment()};
}

void Play(const Options& options, DeviceProfile profile) {
    if (options.device) profile.Override(*options.device);
    const Folders folders = DesktopFolders(options.home);
    if (!Files::Exists(folders.assets / "art/logo.svg"))
        throw std::runtime_error("The game's assets are missing from " + folders.assets.string());

    const Log::Listener printer = PrintLog(options.verbose);
    // The window takes a while to open, and these need nothing of it.
    std::jthread fonts(TextLayout::Prepare);
    auto builtIn = std::async(std::launch::async, [&]() -> std::unique_ptr<Services::LocalServices> {
        if (options.services) return nullptr;
        return std::make_unique<Services::LocalServices>(BuiltInServices(folders));
    });
    const auto window = std::make_shared<SdlWindow>("Stridefall", options.windowSize);
    window->SetIcon(Drawings(folders).Draw(Files::Read(folders.assets / "art/icon.svg"), [](Vec2) { return 1.f; }));
    Platform platform{.folders = folders, .window = window, .graphics = MakeGlGraphics()};
    platform.credentials = OpenKeyring(folders.persistent.lexically_normal(), WarnOnTerminal);
    platform.urlOpener = std::make_shared<XdgUrlOpener>();
    platform.shareSheet = std::make_shared<ClipboardShareSheet>(window);
    platform.openVideo = OpenVideoThroughModule;
    profile.ApplyTo(platform);
    // After the window, whose refusal is the likeliest, so that a start without a display says only that.
    platform.speaker = MakeOpenAlSpeaker(WarnOnTerminal);

    const std::unique_ptr<Services::LocalServices> services = builtIn.get();
    fonts.join();
    Engine engine(platform, std::random_device()());
    InstallGame(services ? services->Url() : *options.services);
    RunFrames(engine, *window);
}

}  // namespace

int main(int argc, char** argv) {
    QuietenOpenAl();
    try {
        const DeviceProfile machine = DeviceProfile::ThisMachine();
        if (const auto options = Options::Parse(argc, argv, machine.facts.appVersion)) Play(*options, machine);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stridefall: {}\n", error.what());
        return 1;
    }
}
