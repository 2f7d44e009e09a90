#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

/// The surface that the game draws on and hears from.
class Window {
public:
    virtual ~Window() = default;

    virtual std::vector<InputEvent> TakeEvents() = 0;
    virtual Size PixelSize() const = 0;
    virtual float Dpi() const = 0;

    virtual void CaptureCursor(bool capture) = 0;

    /// Where text is being typed, in pixels, for the input method's window; absent when none is.
    virtual void SetTypingArea(std::optional<Rect> area) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};
