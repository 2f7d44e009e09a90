#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "desktop/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Search.h"
#include "engine/platform/Platform.h"
#include "engine/render/Picture.h"
#include "support/FakeDevice.h"
#include "support/RecordingSpeaker.h"
#include "support/ScriptedWindow.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;

/// Runs the engine with no window, on a stepped clock and a temporary home, and works it as a player would.
/// What cannot be done (a hidden button, a condition that never holds) throws.
class Harness {
public:
    using Duration = std::chrono::duration<double>;
    using Condition = std::function<bool()>;

    Harness();
    virtual ~Harness() = default;

    // The application

    /// Starts it on the home as it is, ending a running one first; so a second call is a restart.
    void Launch();
    void Shutdown() { engine.reset(); }

    /// Replaces the scene by one that `build` makes, and runs its first frame.
    void Stage(std::function<void()> build);
    /// Loads a scene of the build, and runs its first frame.
    void Open(const std::string& scene);

    // Time

    void Step(int frames = 1);
    /// One frame, saying whether the next is worth starting at once.
    bool StepSayingWhetherAtOnce() { return engine.value().Step(frameTime); }
    void Advance(Duration time);

    /// Steps until `done`, for at most `limit` of game time. Workers and requests take real time, so the clock is held
    /// back while any is under way, and slowed while a socket is open.
    void AdvanceUntil(const Condition& done, Duration limit = 30s);
    void AwaitScene(const std::string& scene);

    /// Runs frames until `done`, for what hangs on a socket or on another process. Game time keeps to real time, or
    /// stands still so that the test can say exactly when things happen.
    enum class Clock { Running, Stopped };
    void AwaitTraffic(const Condition& done, Clock clock = Clock::Running);

    // Input. Each runs a frame or two.

    void Press(Key key);
    void Release(Key key);
    void Tap(Key key);
    void HoldUntil(Key key, const Condition& done, Duration limit = 30s);
    void Type(const std::string& text);
    /// Moves the captured mouse by the equivalent of a swipe of so many pixels.
    void MoveMouse(Vec2 swipe);
    void Send(InputEvent event);

    /// With the real pointer, after scrolling it into view. Throws when it is hidden, covered or unusable, or when the
    /// cursor is captured.
    void Click(const std::string& name) { Click(Shown(name)); }
    void Click(Object& widget);
    /// The middle of a widget, in pixels.
    Vec2 CenterOf(Object& widget);

    // Looking

    bool Visible(const std::string& name) { return !FindAllNamed(name).empty(); }
    /// The first active object of that name.
    Object& Shown(const std::string& name);
    /// What the first active text of that name reads, without tags.
    std::string TextOf(const std::string& name);
    /// Whether any text on the screen contains this.
    bool Sees(const std::string& text);
    /// The texts on the screen that end in an ellipsis for lack of room.
    std::vector<std::string> ClippedTexts();

    /// The one component of that class, active or not.
    template <class T>
    T& The() {
        if (T* found = FindFirst<T>(Among::All)) return *found;
        throw std::runtime_error(std::string("The scene has no ") + typeid(T).name());
    }

    /// Really drawn. Also saved as NAME.png in the folder that STRIDEFALL_SHOTS names, if it is set.
    Picture Screenshot(const std::string& name = "");

    // The log, also while the game has switched it off

    bool Logged(const std::string& text) const;
    /// Errors that contain this are part of the story.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    std::vector<std::string> UnexpectedErrors() const;

    TempFolder home;
    DeviceProfile profile;  ///< Takes effect at the next Launch.
    std::shared_ptr<ScriptedWindow> window = std::make_shared<ScriptedWindow>();
    std::shared_ptr<RecordingSpeaker> speaker = std::make_shared<RecordingSpeaker>();
    std::shared_ptr<FakeCredentials> credentials = std::make_shared<FakeCredentials>();
    std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
    Platform platform;
    double frameTime = 1.0 / 60;
    std::vector<Log::Entry> log;

protected:
    /// Runs for each new engine.
    virtual void Install() {}

private:
    void ScrollIntoView(Object& widget);

    std::vector<std::string> allowedErrors;
    Log::Listener logListener;
    std::uint64_t launches = 0;
    std::optional<Engine> engine;
};
