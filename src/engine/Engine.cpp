#include "engine/Engine.h"

#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/core/SceneList.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/SocketIoClient.h"
#include "engine/physics/TriggerListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/WidgetInput.h"

Engine::Engine(Platform& platform, std::uint64_t randomSeed) : platform(platform) {
    const Folders& folders = platform.folders;
    for (const Path& folder : {folders.persistent, folders.temporary, folders.preferencesFile.parent_path()}) {
        std::filesystem::create_directories(folder);
        // Each save cut short by a crash leaves a file as large as the one saved. Another game on the same folders
        // may be saving now, and takes far less than this.
        if (const int removed = Files::RemoveLeftovers(folder, std::chrono::minutes(5)))
            Log::Info("Removed {} unfinished saves from {}", removed, folder.string());
    }

    ProcessState::Reset();
    platform.MakeCurrent();
    Random::Seed(randomSeed);
    Preferences::Open(folders.preferencesFile);
}

Engine::~Engine() {
    World::Get().Clear(true);
    Preferences::Save();
    ProcessState::Reset();
}

bool Engine::Step(double seconds) {
    World& world = World::Get();
    Time::BeginFrame(seconds);
    TakeInput();
    SocketIoClient::DeliverAll();
    DeliverUnopenedUrls();

    world.RunStarts();
    while (Time::TakeFixedStep()) {
        world.RunFixedUpdates();
        TriggerListener::ReportAll();
    }
    world.RunUpdates();
    world.scheduler.RunTimers();
    const std::uint64_t arrivals = Wait::Arrivals();
    world.scheduler.ResumeRoutines(Wait::Phase::AfterUpdates);
    world.RunStarts();  // What was shown in this frame is not drawn unprepared.
    world.RunLateUpdates();
    world.RunDestruction();

    Guarded([this] { Draw(); });
    world.scheduler.ResumeRoutines(Wait::Phase::EndOfFrame);
    if (restIn && (*restIn -= seconds) <= 0) {
        restIn.reset();
        ReturnFreedMemory();
    }
    // The new scene has taken what it shares with the old one, and the art of the old alone can go.
    if (!SceneList::ApplyPendingLoad()) return Wait::Arrivals() != arrivals;
    Texture::ForgetUnusedLoads();
    // A scene makes most of what it shows in its first frames, and much of the memory that that takes is scratch.
    restIn = restAfterLoad;
    return true;
}

void Engine::TakeInput() {
    using enum InputEvent::Type;
    Input::BeginFrame();
    for (const InputEvent& event : platform.window->TakeEvents()) {
        Guarded([&] { Input::Apply(event, WidgetInput::Get().Take(event)); });
        if (event.type == Close) Application::RequestClose();
        if (event.type == FocusGained || event.type == FocusLost)
            Application::focusChanged->Raise(event.type == FocusGained);
    }
}

void Engine::Draw() {
    const DrawList list = ListFrame();
    Cursor::Settle(WidgetInput::Get().NeedsPointer());
    platform.graphics->Draw(list);
}
