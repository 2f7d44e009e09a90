#pragma once

#include "engine/ui/Image.h"
#include "game/editor/BuildScene.h"
#include "game/maps/MapItemColorsSO.h"

/// One swatch of the colour palette.
class ColorsCanvasItem : public Component {
public:
    int colorId = 0;
    Color color;

    void SetColor(int id, Color newColor);
};

/// The colour palette, and the HUD's buttons for the selected prop's colour slots.
class ColorsCanvas : public Component {
public:
    Asset<Kestro::BuildSystem::TypesConfig::MapItemColorsSO> colorsCfg;
    Ref<Object> content, element;
    std::vector<Ref<Image>> colorBtnImages;  ///< By slot. Each one's parent is the slot's button.
    Ref<Kestro::BuildSystem::BuildSystem> buildSystem;
    Ref<BuildScene> buildScene;
    int colorIdx = 0;  ///< The slot being painted.

    /// Shows a slot button for each colour, and hides the rest.
    void SetButtonColors(const std::vector<Color>& colors);
    void HideColorButtons() { SetButtonColors({}); }

    void On_ColorClicked(Ref<Object> sender);
    void On_Close();

    void Start() override { AddColors(); }

private:
    void AddColors();
};
