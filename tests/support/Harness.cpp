/*
 * Drives the engine frame by frame from a test. The constructor fills the platform with fakes and
 * Launch builds an engine on it, so Launch must come before anything that steps. Input is queued
 * on the scripted window and taken in by a following frame; the waiting methods step until their
 * condition holds, or throw. The log is gathered from construction on and is not cleared by a
 * restart.
 */
#include "support/Harness.h"

#include <algorithm>
#include <thread>

#include "desktop/ClipboardShareSheet.h"
#include "desktop/VideoModule.h"
#include "desktop/gl/GlGraphics.h"
#include "engine/core/SceneList.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/SocketIoClient.h"
#include "engine/render/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetInput.h"
#include "support/SoftwareDriver.h"

namespace {

// True for an empty `part`, so an empty allowed error would excuse every error.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != text.npos; }

/// Whether something outside the stepped clock is under way.
bool Busy() { return !WorkerPool::Idle() || !Http::Idle(); }

}  // namespace

Harness::Harness() : profile(DeviceProfile::ThisMachine()) {
    // Pinned, so that the texts a test looks for do not depend on the machine it runs on.
    profile.facts.language = "en";
    profile.facts.region = "US";
    platform.folders = DesktopFolders(home.path);
    platform.window = window;
    platform.credentials = credentials;
    platform.urlOpener = browser;
    platform.shareSheet = std::make_shared<ClipboardShareSheet>(window);
    platform.speaker = speaker;
    platform.openVideo = OpenVideoThroughModule;
    PreloadTheSoftwareDriver();  // Long done; this keeps it linked into every program that draws.
    platform.graphics = MakeOffscreenGraphics();
    // The variable is read once, here. Echoed lines are cut at 400 characters; the log keeps the
    // whole entry.
    logListener = Log::Listen([this, echo = std::getenv("STRIDEFALL_LOG")](const Log::Entry& entry) {
        if (echo) fmt::print("{:8.3f} {}\n", Time::Now(), entry.text.substr(0, 400));
        log.push_back(entry);
    });
}

void Harness::Launch() {
    // The old engine ends before the profile changes the platform it was running on.
    Shutdown();
    profile.ApplyTo(platform);
    engine.emplace(platform, ++launches);
    Install();
    Step(2);
}

void Harness::Stage(std::function<void()> build) {
    SceneList::Add("Staged", std::move(build));
    Open("Staged");
}

void Harness::Open(const std::string& scene) {
    SceneList::Load(scene);
    Step(2);
}

// Without a running engine, value() throws instead of stepping.
void Harness::Step(int frames) {
    while (frames-- > 0) engine.value().Step(frameTime);
}

// Rounds up to whole frames. The 1e-6 absorbs rounding in the division: 0.25 s at 60 frames a
// second is 15 frames, even if the quotient comes out a hair above 15.
void Harness::Advance(Duration time) { Step(static_cast<int>(std::ceil(time.count() / frameTime - 1e-6))); }

void Harness::AdvanceUntil(const Condition& done, Duration limit) {
    const double deadline = Time::Now() + limit.count();
    // Asked before the first frame, so a condition that already holds costs no game time.
    while (!done()) {
        if (Time::Now() > deadline) throw std::runtime_error("What the test waits for did not happen");
        // Unslowed frames would use up the limit in a moment of real time while a worker is still
        // computing. At 60 frames a second a busy step sleeps about 17 ms, and one with just a
        // socket open about 2 ms.
        if (Busy())
            std::this_thread::sleep_for(Duration(frameTime));
        else if (SocketIoClient::AnyOpen())
            std::this_thread::sleep_for(Duration(frameTime / 8));
        Step();
    }
}

void Harness::AwaitTraffic(const Condition& done, Clock clock) {
    // Measured in real time, unlike in AdvanceUntil: with the clock stopped, a deadline in game
    // time would never come.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The awaited traffic did not come");
        std::this_thread::sleep_for(clock == Clock::Running ? Duration(frameTime) : 1ms);
        // A step of length 0 still runs a frame, so traffic is taken in while game time stands
        // still.
        engine.value().Step(clock == Clock::Running ? frameTime : 0);
    }
}

void Harness::AwaitScene(const std::string& scene) {
    AdvanceUntil([&] { return SceneList::ActiveName() == scene; });
    // One frame more, so that the caller finds a scene that has run since it became active.
    Step();
}

void Harness::Send(InputEvent event) {
    // Goes behind whatever is already queued, and the frame that follows takes in all of it.
    window->events.push_back(std::move(event));
    Step();
}

void Harness::Press(Key key) { Send({InputEvent::Type::KeyDown, key}); }
void Harness::Release(Key key) { Send({InputEvent::Type::KeyUp, key}); }
void Harness::Type(const std::string& text) { Send({.type = InputEvent::Type::Text, .text = text}); }

void Harness::MoveMouse(Vec2 swipe) {
    if (!Cursor::IsCaptured()) throw std::runtime_error("The cursor is not captured");
    Send({.type = InputEvent::Type::CapturedMove, .delta = swipe});
}

// The press and the release get a frame each, so the game sees the key down in between.
void Harness::Tap(Key key) {
    Press(key);
    Release(key);
}

void Harness::HoldUntil(Key key, const Condition& done, Duration limit) {
    Press(key);
    AdvanceUntil(done, limit);
    Release(key);
}

Vec2 Harness::CenterOf(Object& widget) {
    // Widgets made or changed since the last frame may not have their place yet.
    Canvas::ArrangeAll();
    return widget.Require<Widget>().Bounds().Center() * Canvas::PixelsPerUnit();
}

void Harness::ScrollIntoView(Object& widget) {
    auto* scroll = widget.GetInParents<ScrollView>();
    if (!scroll) return;
    const Vec2 point = CenterOf(widget) / Canvas::PixelsPerUnit();
    if (scroll->Area().Bounds().Contains(point)) return;
    const Vec2 away = point - scroll->Area().Bounds().Center();
    // Brings the widget to the middle of the area, as far as the list scrolls. In a downward list,
    // one 300 units below the middle has away.y = -300, which adds 300 to the offset.
    scroll->ScrollTo(scroll->Offset() + (scroll->direction == Direction::Down ? -away.y : away.x));
}

void Harness::Click(Object& widget) {
    if (Cursor::IsCaptured())
        throw std::runtime_error("'" + widget.name + "' cannot be clicked: the cursor is captured");
    ScrollIntoView(widget);
    const Vec2 point = CenterOf(widget);

    const Control* reached = WidgetInput::Get().ControlAt(point / Canvas::PixelsPerUnit());
    const std::vector<Control*> own = widget.GetInTree<Control>();
    // The control under the pointer must be the one found from the widget upwards, or one inside
    // the widget. So the label of a button can be clicked by its own name, but a panel lying over
    // the button makes this throw.
    if (!reached || (reached != widget.GetInParents<Control>() && std::ranges::count(own, reached) == 0))
        throw std::runtime_error("'" + widget.name + "' cannot be clicked: it is covered or unusable");

    // Queued without a frame of its own: the move and the press arrive together, in this order,
    // and the release comes a frame later.
    window->events.push_back({.type = InputEvent::Type::PointerMove, .position = point});
    Send({InputEvent::Type::KeyDown, Key::MouseLeft, point});
    Send({InputEvent::Type::KeyUp, Key::MouseLeft, point});
}

Object& Harness::Shown(const std::string& name) {
    const std::vector<Object*> found = FindAllNamed(name);
    if (found.empty()) throw std::runtime_error("'" + name + "' is not shown in " + SceneList::ActiveName());
    return *found.front();
}

std::string Harness::TextOf(const std::string& name) { return Shown(name).Require<Text>().Shown(); }

bool Harness::Sees(const std::string& text) {
    return std::ranges::any_of(FindAll<Text>(), [&](const Text* each) { return Contains(each->Shown(), text); });
}

std::vector<std::string> Harness::ClippedTexts() {
    ListFrame();
    std::vector<std::string> clipped;
    for (const Text* text : FindAll<Text>())
        if (text->IsCutShort()) clipped.push_back(text->Shown());
    return clipped;
}

Picture Harness::Screenshot(const std::string& name) {
    Picture picture = CaptureScreen();
    if (const char* folder = std::getenv("STRIDEFALL_SHOTS"); folder && !name.empty()) {
        std::filesystem::create_directories(folder);
        Files::Write(Path(folder) / (name + ".png"), picture.ToPng());
    }
    return picture;
}

bool Harness::Logged(const std::string& text) const {
    return std::ranges::any_of(log, [&](const Log::Entry& entry) { return Contains(entry.text, text); });
}

std::vector<std::string> Harness::UnexpectedErrors() const {
    std::vector<std::string> errors;
    for (const Log::Entry& entry : log) {
        // Judged when asked, not when logged, so AllowError also excuses errors that came before
        // it.
        const auto allows = [&](const std::string& text) { return Contains(entry.text, text); };
        if (entry.level == Log::Level::Error && std::ranges::none_of(allowedErrors, allows))
            errors.push_back(entry.text);
    }
    return errors;
}
