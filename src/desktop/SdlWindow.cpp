/*
 * Opens a window for OpenGL ES and turns SDL's events into the game's. SDL counts in points from
 * the top left and the game in pixels from the bottom left, so positions are scaled and flipped on
 * the way in, and the typing area on the way out. TakeEvents empties SDL's queue through
 * Translate, which drops what the game has no use for. CaptureCursor sets the flag that decides
 * whether mouse motion is reported as a position or as a relative move.
 */
#include "desktop/SdlWindow.h"

#include <SDL.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace {

using Type = InputEvent::Type;

/// The game turns the view by how far a finger swipes, as a share of the screen times the screen's diagonal. One
/// count of the mouse stands for this many inches of that, on either axis and in a window of any size.
constexpr float swipeInchesPerCount = 0.0036f;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// Scancodes stand for places on the keyboard, not for letters printed there, so a group of keys
// keeps its shape on any layout. The sum for letters relies on Key listing A to Z without gaps.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, so its offset from 1 is 9, and (9 + 1) % 10 gives 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return DigitKey((code - SDL_SCANCODE_1 + 1) % 10);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) return DigitKey((code - SDL_SCANCODE_KP_1 + 1) % 10);

    static const std::map<SDL_Scancode, Key> named{
        {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},    {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_LSHIFT, Key::LeftShift}};
    const auto found = named.find(code);
    return found == named.end() ? Key::None : found->second;
}

// SDL gives shares of the window with y growing downwards. On a screen 800 pixels high, a y of
// 0.25 becomes 600. The delta is a difference, so it only changes its sign.
InputEvent FingerEvent(const SDL_TouchFingerEvent& finger, Vec2 screen) {
    return {.type = finger.type == SDL_FINGERDOWN ? Type::TouchDown
                    : finger.type == SDL_FINGERUP ? Type::TouchUp
                                                  : Type::TouchMove,
            .position = Vec2(finger.x, 1 - finger.y) * screen,
            .delta = Vec2(finger.dx, -finger.dy) * screen,
            .finger = finger.fingerId};
}

}  // namespace

SdlWindow::Video::Video() {
    // Otherwise SDL would also report a touch as a mouse click, and one tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front reaches the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Named, because SDL would otherwise fall back to drawing where nobody can see it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// `video` is the first member, so this runs after the context and the window have been destroyed,
// which both need SDL.
SdlWindow::Video::~Video() { SDL_Quit(); }

SdlWindow::SdlWindow(const std::string& title, Size size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // These must be set before the window is created, because SDL chooses its pixel format by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null too, so the one check below covers both failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");

    SDL_SetWindowMinimumSize(window.get(), 480, 320);
    // Asks for a swap at each refresh of the screen, so that Present paces the frames.
    SDL_GL_SetSwapInterval(1);
    // SDL 2 can start with text input on. It is switched off here so that typing yields text only
    // after SetTypingArea has been given an area.
    SDL_StopTextInput();
}

void SdlWindow::SetIcon(Picture icon) {
    // The surface borrows the pixels, which must be packed without gaps: a row 64 pixels wide
    // takes 256 bytes. SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window.get()); }

Size SdlWindow::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 on each axis, so that callers can divide by it.
    return glm::max(size, 1);
}

Vec2 SdlWindow::PixelsPerPoint() const {
    Size points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // A window 800 points wide with 1600 pixels gives 2.
    return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

// The extra 1 turns the bottom row into 0. With 600 points, 1200 pixels and a density of 2, y =
// 599 gives 1200 - 600 * 2 = 0, and y = 0 gives 1198.
Vec2 SdlWindow::ToPixels(int x, int y) const { return Vec2(0, PixelSize().y) + Vec2(x, -1 - y) * PixelsPerPoint(); }

std::vector<InputEvent> SdlWindow::TakeEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    return events;
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return InputEvent{.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                              .key = KeyOf(event.key.keysym.scancode),
                              .repeat = event.key.repeat != 0,
                              .control = (event.key.keysym.mod & KMOD_CTRL) != 0};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The two buttons travel as keys; other buttons are dropped.
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return {};
            return InputEvent{.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::KeyDown : Type::KeyUp,
                              .key = event.button.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight,
                              .position = ToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return TranslateMotion(event);
        case SDL_MOUSEWHEEL:
            // Sideways scrolling is folded into the vertical axis, so a step to the right counts
            // like a step down.
            return InputEvent{.type = Type::Wheel,
                              .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                              .delta = {0, event.wheel.preciseY - event.wheel.preciseX}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touchpads can report fingers too. Only a touch screen's fingers point at a place in
            // the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return {};
            return FingerEvent(event.tfinger, PixelSize());
        case SDL_TEXTINPUT:
            return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING:
            return InputEvent{.type = Type::Composition, .text = event.edit.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Type::FocusGained};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Type::FocusLost};
            return {};
        case SDL_QUIT:
            return InputEvent{Type::Close};
        default:
            return {};
    }
}

std::optional<InputEvent> SdlWindow::TranslateMotion(const SDL_Event& event) {
    if (!captured) return InputEvent{.type = Type::PointerMove, .position = ToPixels(event.motion.x, event.motion.y)};
    // Every motion counts, the first too: SDL drops what came before the capture, and its move of the cursor to the
    // window's middle makes none of its own.
    const Vec2 screen = PixelSize();
    const Vec2 counts(event.motion.xrel, -event.motion.yrel);
    // Undoes the game's own scaling, so that the window's size cancels out. 100 counts are 0.36
    // inches; at 1600 by 1200 the diagonal is 2000, and the delta is 0.36 * 1600 * 96 / 2000,
    // about 27.6 pixels.
    return InputEvent{.type = Type::CapturedMove,
                      .delta = counts * swipeInchesPerCount * screen * dpi / glm::length(screen)};
}

void SdlWindow::CaptureCursor(bool capture) {
    captured = capture;
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::SetTypingArea(std::optional<Rect> area) {
    if (!area) return SDL_StopTextInput();
    const Vec2 density = PixelsPerPoint();
    // SDL wants the top left corner, hence max.y. With 1200 pixels, a density of 2 and a max.y of
    // 200, the corner lies at 500 points.
    const Size corner(Vec2(area->min.x, PixelSize().y - area->max.y) / density), extent(area->Extent() / density);
    SDL_Rect rect{corner.x, corner.y, extent.x, extent.y};
    // Set before input starts, so that an input method can place its candidates beside the text.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

std::string SdlWindow::Clipboard() const {
    // SDL allocates this text and leaves freeing it to the caller; the return copies it first.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void SdlWindow::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }
