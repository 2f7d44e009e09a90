/*
 * Builds the canvas seen during a run, with an aim dot, a clock, a frame rate label, a column for
 * banners and a row of buttons in the top right corner. The buttons call straight into the score
 * board and the UI helpers, so both must exist before this canvas is built. The touch buttons
 * report to the input manager that is passed in.
 */
#include "scenes/player/RunHud.h"

#include "game/analytics/FpsDisplay.h"
#include "scenes/player/HudParts.h"
#include "scenes/player/TouchButtons.h"
#include "scenes/theme/Builders.h"

using Kestro::Game::ScoreBoardCanvas;
using Kestro::Game::TimeManager;

namespace {

// Shared by the clock, the banners and the corner column, so one change moves all three together.
constexpr float top = 18;

TimeManager& BuildClock(Object& canvas) {
    Object& panel = Ui::Panel(canvas, "Clock", Theme::glass, 18).Area().Place(Anchor::Top, {0, top}, {240, 60}).Owner();
    auto& clock = panel.Add<TimeManager>();
    clock.UITextTime = Ui::Label(panel, "ClockTime", "00:00.000", Theme::Resized(Theme::title, 36));
    clock.UITextTime->Area().Fill({10, 0});
    return clock;
}

void BuildFpsDisplay(Object& canvas) {
    Text& label = Ui::Label(canvas, "Fps", "", Theme::Aligned(Theme::Resized(Theme::hud, 13), Align::End));
    label.Area().Place(Anchor::BottomRight, {8, 2}, {90, 20});
    label.Owner().Add<FpsDisplay>().label = label;
}

}  // namespace

RunHud BuildRunHud(ScoreBoardCanvas& window, GameUIHelpers& helpers, Kestro::Common::InputSystem::InputManager& input) {
    Object& canvas = Canvas::Create("CanvasHud", Theme::Order::hud);
    Image& aim = Ui::Panel(canvas, "Aim", Theme::white.WithAlpha(0.85f), 4);
    aim.Area().Sized(7, 7);
    aim.borderWidth = 1;
    aim.borderColor = Theme::glass;

    TimeManager& clock = BuildClock(canvas);
    BuildFpsDisplay(canvas);
    Object& banners = Ui::Column(canvas, "Banners", 8);
    // The clock covers 18 to 78, so the banners start at 18 + 72 = 90, which is 12 below it.
    Ui::Area(banners).Place(Anchor::Top, {0, top + 72}, {620, 0});

    Object& corner = Ui::Column(canvas, "Corner", 10);
    Ui::Area(corner).Place(Anchor::TopRight, {Theme::margin, top + 4}, {}).Fit(true, true);
    corner.Require<Stack>().across = Align::End;
    Object& buttons = Ui::Area(Ui::Row(corner, "HudButtons", 12)).Fit(true, true).Owner();
    // Ties each button to a key, so that a click and the key run the same action.
    const auto add = [&](const char* name, const char* icon, Key key, Ui::Action action) {
        Ui::Shortcut(Ui::IconButton(buttons, name, icon, std::move(action), Theme::glass), key);
    };
    add("btnHudTryAgain", "replay", Key::R, Bind(window, &ScoreBoardCanvas::On_TryAgain));
    add("btnHudMenu", "home", Key::M, Bind(window, &ScoreBoardCanvas::On_MainMenuButton));
    add("btnHudSettings", "settings", Key::Escape, Bind(helpers, &GameUIHelpers::ToggleSettings));

    // The key hints go in by address, so that the first touch can swap them for the on-screen
    // buttons.
    BuildTouchButtons(canvas, input, &BuildKeyHints(canvas));
    return {canvas, buttons, corner, banners, BuildCheckpointBanner(banners), clock};
}
