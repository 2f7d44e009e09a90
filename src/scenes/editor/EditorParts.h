#pragma once

#include "game/editor/BlocksCanvas.h"
#include "game/editor/BuildCanvasController.h"
#include "scenes/player/PlayerRig.h"
#include "scenes/theme/Builders.h"

/// The editor's components, for its screens to bind to.
struct Editor {
    BuildScene& scene;
    Kestro::BuildSystem::BuildSystem& builder;
    BuildCanvasController& hud;
    PlayerRig rig;
};

// Each of the editor's windows has a canvas to itself, and is shown and hidden with it.

inline Object& HiddenCanvas(std::string name) {
    Object& canvas = Canvas::Create(std::move(name), Theme::Order::windows);
    canvas.SetActive(false);
    return canvas;
}

/// Gives the dialog's card.
inline Object& SoleDialog(Object& canvas, std::string name, std::string title, float width, Ui::Action onClose) {
    const auto [window, card] = Ui::Dialog(canvas, std::move(name), std::move(title), width, std::move(onClose));
    window.SetActive(true);
    return card;
}

void BuildPalettes(const Editor& editor);
/// After the palettes, whose buttons it holds.
void BuildEditorHud(const Editor& editor);
void BuildUploadForm(const Editor& editor);

/// Outlines the cell that the next item would fill.
void BuildAimMarker(const Editor& editor);
