#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Trades the main camera's view distance for frame rate, a step at a time, and in the end settles on one step.
class Auto_Quality_FPS : public Component {
public:
    bool ShowDebugLog = true;
    float TargetFPS_min = 75;  ///< Above the frame-rate cap, every machine sinks to the nearest step.
    float TargetFPS_max = 105;

    // Seconds
    float DelayBeforeStarting = 5;
    float AtStart_CheckEvery = 2;
    float Then_WhenItsStable_CheckEvery = 30;
    float StayOnTheMostUsedQualitySettingsAfter = 120;  ///< 0 is never.

    /// Nearest first; five at least, since the camera is taken to start on the fifth.
    std::vector<int> cameraFars;

    float Current_FPS = 0;

    void Start() override;
    void Update() override;

private:
    static constexpr int FramesToSkip_AfterTheQualityHasChanged = 5;

    Routine StartCounting();
    void SkipFrame();
    void Check();
    void Settle();
    void ChangeQuality(int step);
    void Report(const std::string& line) const;

    int Current_Quality = 4;
    int Current_Frames = 0;
    float Current_Time = 0;
    float Total_Time = 0;
    float Currently_CheckEvery = 0;
    bool OK_To_Start_Counting = false;
    bool StayOnTheMostUsedQualitySettingsAfterTheTimeBelow = false;  ///< Whether it ever settles.
    bool ItsTimeToSkipFrames_ToLetTheNewQualityApply = false;
    int CurrentFramesSkiped_AfterTheQualityHasChanged = 0;
    std::vector<int> SaveHowManyTimesTheCurrentQualityWasUsed_Array;
};
