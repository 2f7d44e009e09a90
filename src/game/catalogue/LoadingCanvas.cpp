/*
 * Covers the screen with a progress text, or swaps that cover for a window that gives the reason
 * of a failure.
 */
#include "game/catalogue/LoadingCanvas.h"

void LoadingCanvas::Show(std::string progress) {
    txtLoading->text = std::move(progress);
    cover->SetActive(true);
}

void LoadingCanvas::Fail(LaunchFailure failure) {
    Hide();
    // A failure without an entry in `reasons` opens the window with all of these texts hidden.
    for (const auto& [reason, text] : reasons) text->SetActive(reason == failure);
    failureWindow->SetActive(true);
}
