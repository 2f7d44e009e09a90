#pragma once

#include <map>

#include "engine/ui/Text.h"

/// Why a map could not be opened.
enum class LaunchFailure {
    NoServer,
    NoDownload,
    Missing,
    Damaged,
    TooNew,
    Unusable  ///< Its id names no file that the game can keep: no retry helps.
};

/// Covers the screen on the way into a map, and hands control back with a reason when that way is barred.
class LoadingCanvas : public Component {
public:
    Ref<Object> cover;
    Ref<Text> txtLoading;
    Ref<Object> failureWindow;
    std::map<LaunchFailure, Ref<Object>> reasons;

    void Show(std::string progress);
    void Hide() { cover->SetActive(false); }
    /// Whether a map is on its way.
    bool IsShown() const { return cover->IsActive(); }

    void Fail(LaunchFailure failure);
};
