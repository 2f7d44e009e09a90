/*
 * Builds the panels that stand in for ads out of ordinary interface objects. ShowTestAd covers the
 * screen and hangs a Countdown on it, which holds the end time and the caller's callback: its
 * Update rewrites the button's label, and its Close takes the panel down and tells whether the
 * time was reached. MakeTestStrip only builds a switched-off canvas; showing it is left to the
 * caller.
 */
#include "desktop/ads/TestAdPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"

namespace {

// These belong to the platform and not to the game, so they have a look of their own and lie over every screen.
constexpr int order = 1000;
constexpr Color paper = Color::Hex(0x1B1B22), mark = Color::Hex(0xFFD43B);

Text& Line(Object& parent, std::string name, std::string text, float size, Color color = {}) {
    const TextStyle style{.size = size, .color = color, .weight = 700, .align = Align::Center};
    return Widget::Create(parent, std::move(name)).Fit(false, true).Owner().Add<Text>(std::move(text), style);
}

void AddHeading(Object& panel, const std::string& description, float size) {
    panel.Add<Stack>(Direction::Down, size / 4).along = Align::Center;
    Line(panel, "TestAdTitle", "TEST AD", size, mark);
    // The description shrinks more slowly than the title: a title of 88 gives 30, one of 20 gives
    // 13.
    Line(panel, "TestAdDescription", description, size / 4 + 8);
}

class Countdown : public Component {
public:
    Ref<Text> closeLabel;
    double endsAt = 0;
    std::function<void(bool)> closed;

    void Update() override {
        // Rounded up, so 4.2 seconds left reads as 5 and the last fraction of a second as 1.
        const double left = std::ceil(endsAt - Time::Now());
        closeLabel->text = Time::Reached(endsAt) ? "Close" : fmt::format("Stop early, no reward ({})", left);
    }

    void Close() {
        Owner().DestroyNow();
        closed(Time::Reached(endsAt));
    }
};

}  // namespace

void ShowTestAd(const std::string& description, float seconds, std::function<void(bool watched)> closed) {
    Object& screen = Canvas::Create("TestAd", order);
    screen.KeepAcrossScenes();
    screen.Add<Modal>();
    screen.Add<Image>(paper);
    AddHeading(screen, description, 88);

    auto& countdown = screen.Add<Countdown>();
    countdown.endsAt = Time::Now() + seconds;
    countdown.closed = std::move(closed);

    Object& close = Widget::Create(screen, "btnCloseTestAd").Sized(360, 60).Owner();
    close.Add<Image>(mark, 30.f);
    // Update writes through this reference, so it has to be set before the first update.
    countdown.closeLabel = Line(close, "TestAdClose", "", 22, paper);
    auto& button = close.Add<Button>();
    button.shortcut = Key::Escape;
    button.onClick.Add(countdown, &Countdown::Close);
}

Object& MakeTestStrip(const std::string& description, Vec2 anchor, Vec2 size) {
    // One below the full-screen ad, which therefore covers a visible strip.
    Object& canvas = Canvas::Create("TestStrip", order - 1);
    canvas.SetActive(false);
    Object& strip = Widget::Create(canvas, "Strip").Place(anchor, {}, size).Owner();
    strip.Add<Image>(Color::Hex(0x000000));
    AddHeading(strip, description, 20);
    return canvas;
}
