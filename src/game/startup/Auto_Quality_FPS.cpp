/*
 * Measures the frame rate over windows of time and moves one step along cameraFars when it falls
 * outside the target range. Update gathers frames into a window, Check judges it, and
 * ChangeQuality applies a step and has the next few frames left out. Each window also counts as a
 * use of the step then current; Settle picks the final step by these counts and turns the
 * component off.
 */
#include "game/startup/Auto_Quality_FPS.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void Auto_Quality_FPS::Start() {
    // The delay counts towards the settling time, though no frames are measured in it.
    Total_Time = DelayBeforeStarting;
    Currently_CheckEvery = AtStart_CheckEvery;
    StayOnTheMostUsedQualitySettingsAfterTheTimeBelow = StayOnTheMostUsedQualitySettingsAfter > 0;
    SaveHowManyTimesTheCurrentQualityWasUsed_Array.assign(cameraFars.size(), 0);
    StartRoutine(StartCounting());
}

Routine Auto_Quality_FPS::StartCounting() {
    co_await Seconds(DelayBeforeStarting);
    OK_To_Start_Counting = true;
}

void Auto_Quality_FPS::Update() {
    if (!OK_To_Start_Counting) return;
    if (ItsTimeToSkipFrames_ToLetTheNewQualityApply) return SkipFrame();

    ++Current_Frames;
    Current_Time += Time::Delta();
    if (Current_Time < Currently_CheckEvery) return;

    // Check needs the window's frames and time, so both are reset only afterwards. The use goes to
    // the step that Check leaves current.
    Check();
    ++SaveHowManyTimesTheCurrentQualityWasUsed_Array.at(Current_Quality);
    Total_Time += std::exchange(Current_Time, 0);
    Current_Frames = 0;
    // With the defaults and a stable rate from the first window on, the total goes 5, 7, 37, 67,
    // 97, 127, so it settles at about 127 seconds, not at 120.
    if (StayOnTheMostUsedQualitySettingsAfterTheTimeBelow && Total_Time >= StayOnTheMostUsedQualitySettingsAfter)
        Settle();
}

void Auto_Quality_FPS::SkipFrame() {
    // The fifth call clears the flag, but its own frame is still left out, so measuring resumes
    // with the sixth.
    if (++CurrentFramesSkiped_AfterTheQualityHasChanged < FramesToSkip_AfterTheQualityHasChanged) return;
    CurrentFramesSkiped_AfterTheQualityHasChanged = 0;
    ItsTimeToSkipFrames_ToLetTheNewQualityApply = false;
}

void Auto_Quality_FPS::Check() {
    // For example, 120 frames in 2 seconds make 60, which is below 75, so step 4 gives way to step
    // 3.
    Current_FPS = Current_Frames / Current_Time;
    Report(fmt::format("Current FPS = {}", Current_FPS));

    if (Current_FPS < TargetFPS_min) {
        Current_Quality > 0 ? ChangeQuality(Current_Quality - 1) : Report("Already at the lowest quality level.");
    } else if (Current_FPS > TargetFPS_max) {
        Current_Quality + 1 < std::ssize(cameraFars) ? ChangeQuality(Current_Quality + 1)
                                                     : Report("Already at the highest quality level.");
    } else {
        Report("The frame rate is stable.");
        Currently_CheckEvery = Then_WhenItsStable_CheckEvery;
    }
}

void Auto_Quality_FPS::Settle() {
    const auto& uses = SaveHowManyTimesTheCurrentQualityWasUsed_Array;
    // On a tie the first wins, which is the nearer view: uses of 0, 3, 3, 1, 0 give step 1.
    const int mostUsed = std::ranges::max_element(uses) - uses.begin();
    Report(fmt::format("The most used quality level is ({}).", mostUsed));
    mostUsed != Current_Quality ? ChangeQuality(mostUsed) : Report("And that's the current quality level.");
    OK_To_Start_Counting = false;
    SetEnabled(false);
}

void Auto_Quality_FPS::ChangeQuality(int step) {
    const int Old_Quality = std::exchange(Current_Quality, step);
    Report(fmt::format("Changing quality level from ({}) to ({}).", Old_Quality, step));
    if (const Ref<Camera> camera = Camera::Main()) camera->farPlane = cameraFars.at(step);
    ItsTimeToSkipFrames_ToLetTheNewQualityApply = true;
}

void Auto_Quality_FPS::Report(const std::string& line) const {
    if (ShowDebugLog) Log::Info("{}", line);
}
