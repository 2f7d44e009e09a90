/*
 * Builds one canvas with two children, the cover seen while a map loads and the window seen when
 * loading fails, and attaches the LoadingCanvas that controls them. The builders hand over
 * references and texts; which of them is shown, and when, is up to that component.
 */
#include "scenes/catalogue/LoadingScreen.h"

#include "scenes/theme/Builders.h"

namespace {

void BuildCover(Object& canvas, LoadingCanvas& loading) {
    Object& cover = Ui::Panel(canvas, "LoadingCover", Theme::ink.WithAlpha(0.85f), 0).Owner();
    cover.SetActive(false);
    cover.Add<Modal>();
    // The spinner and the step label are shifted to opposite sides of the middle, by 40 and 50, so
    // that they do not overlap.
    Ui::Area(Ui::Spinner(cover, "LoadingSpinner", 84)).position.y = 40;
    loading.txtLoading = Ui::Label(cover, "txtLoadingStep", "", Theme::hud);
    loading.txtLoading->Area().Place(Anchor::Center, {0, -50}, {900, 44});
    loading.cover = cover;
}

void BuildFailureWindow(Object& canvas, LoadingCanvas& loading) {
    const auto [window, card] = Ui::Dialog(canvas, "LaunchFailure", "The map could not be opened", 620);
    const auto reason = [&, &card = card](LaunchFailure failure, const char* name, const char* text) {
        // Files one paragraph under each failure, so the component can pick the matching text by
        // key. A new LaunchFailure value needs its own line below, or the map holds no paragraph
        // for it.
        loading.reasons[failure] = Ui::Paragraph(card, name, text).Owner();
    };
    reason(LaunchFailure::NoServer, "txtLaunchNoServer", "No server answered. Check your connection and try again.");
    reason(LaunchFailure::NoDownload, "txtLaunchNoDownload",
           "The download failed. Check your connection and try again.");
    reason(LaunchFailure::Missing, "txtLaunchMissing", "Its file is missing or cannot be read.");
    reason(LaunchFailure::Damaged, "txtLaunchDamaged", "Its file is damaged.");
    reason(LaunchFailure::TooNew, "txtLaunchTooNew", "It needs a newer version of the game.");
    reason(LaunchFailure::Unusable, "txtLaunchUnusable", "This map cannot be opened, and trying again will not help.");
    Ui::Shortcut(Ui::PrimaryButton(card, "txtLaunchFailureOk", "OK", Ui::Hide(window)), Key::Enter);
    loading.failureWindow = window;
}

}  // namespace

LoadingCanvas& BuildLoadingScreen() {
    Object& canvas = Canvas::Create("CanvasLoading", Theme::Order::loading);
    auto& loading = canvas.Add<LoadingCanvas>();
    BuildCover(canvas, loading);
    BuildFailureWindow(canvas, loading);
    return loading;
}
