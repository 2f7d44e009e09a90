/*
 * Fills the palette by copying one template entry per configured colour, and applies a clicked
 * entry to the slot in colorIdx. A click updates the build system's colour id, the default colour
 * under that slot's name and the slot's button, then closes the palette and gives input back to
 * the scene.
 */
#include "game/editor/ColorsCanvas.h"

#include "game/editor/BuildSystem.h"

void ColorsCanvasItem::SetColor(int id, Color newColor) {
    colorId = id;
    Owner().Require<Image>().color = color = newColor;
}

void ColorsCanvas::AddColors() {
    element->SetActive(false);
    Log::Info("AddColors");
    for (const auto& [id, color] : colorsCfg->colors) {
        Object& entry = element->Copy(content.Get());
        entry.name = fmt::format("Color{}", id);
        entry.Add<ColorsCanvasItem>().SetColor(id, color);
        entry.SetActive(true);
    }
}

void ColorsCanvas::SetButtonColors(const std::vector<Color>& colors) {
    for (std::size_t slot = 0; slot < colorBtnImages.size(); ++slot) {
        // With two colours, slots 0 and 1 are shown and painted, and the later ones are hidden
        // with their buttons.
        colorBtnImages[slot]->Owner().Parent()->SetActive(slot < colors.size());
        if (slot < colors.size()) colorBtnImages[slot]->color = colors[slot];
    }
}

void ColorsCanvas::On_ColorClicked(Ref<Object> sender) {
    Log::Info("On_ColorClicked: {}", sender->name);
    const auto& entry = sender->Require<ColorsCanvasItem>();
    // A colorIdx outside the list throws here, before any colour has been changed.
    buildSystem->selectedColorIds.at(colorIdx) = entry.colorId;
    colorsCfg->ChangeDefaultColor(buildSystem->selectedColorNames.at(colorIdx), entry.colorId);
    Log::Info("colorId: {}", entry.colorId);
    colorBtnImages.at(colorIdx)->color = entry.color;
    On_Close();
}

void ColorsCanvas::On_Close() {
    SetActive(false);
    buildScene->EnableInput();
}
