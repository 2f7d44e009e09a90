#pragma once

#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Picture.h"

struct SDL_Window;
union SDL_Event;

/// A resizable window with a current OpenGL ES 3.0 context.
class SdlWindow : public Window {
public:
    /// Throws, with a line for the player, when there is no display or no OpenGL ES 3.
    SdlWindow(const std::string& title, Size size);

    void SetIcon(Picture icon);

    /// Shows what has been drawn.
    void Present();

    std::vector<InputEvent> TakeEvents() override;
    Size PixelSize() const override;
    float Dpi() const override { return dpi; }
    void CaptureCursor(bool capture) override;
    void SetTypingArea(std::optional<Rect> area) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    /// Desktops report their density too loosely to be of use.
    static constexpr float dpi = 96;

    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateMotion(const SDL_Event& event);
    /// SDL counts in points, from the top left.
    Vec2 PixelsPerPoint() const;
    Vec2 ToPixels(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool captured = false;
};
