/*
 * Keeps its whole state in public fields: queued events go out once, in order, at the next
 * TakeEvents, and size, dpi and clipboard can be set or read directly.
 */
#pragma once

#include "engine/platform/Window.h"

/// A window whose events a test supplies.
struct ScriptedWindow : Window {
    std::vector<InputEvent> TakeEvents() override { return std::exchange(events, {}); }
    Size PixelSize() const override { return size; }
    float Dpi() const override { return dpi; }
    void CaptureCursor(bool) override {}
    void SetTypingArea(std::optional<Rect>) override {}
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    std::vector<InputEvent> events;
    Size size{1280, 720};
    float dpi = 96;
    std::string clipboard;
};
