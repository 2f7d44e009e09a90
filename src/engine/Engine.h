#pragma once

#include <cstdint>
#include <optional>

struct Platform;

/// Runs frames on a platform. There is one at a time, and each new one starts from clean process-wide state.
class Engine {
public:
    /// Seconds from a scene's load to handing back what its start left behind.
    static constexpr double restAfterLoad = 2;

    Engine(Platform& platform, std::uint64_t randomSeed);
    ~Engine();
    Engine(const Engine&) = delete;

    /// One whole frame. The caller owns the clock: `seconds` is the time since the last step. Says whether the next
    /// frame is worth starting at once: this one ended by loading another scene, whose first frame is worth drawing,
    /// or a reply came in after the routines had looked for theirs.
    bool Step(double seconds);

private:
    void TakeInput();
    void Draw();

    Platform& platform;
    /// Seconds until what the last scene's start left behind is handed back.
    std::optional<double> restIn;
};
