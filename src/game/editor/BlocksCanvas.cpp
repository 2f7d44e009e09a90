/*
 * Builds the palette by copying one hidden template for each entry, and turns a click on an entry
 * into the build system's current selection. Each copy carries its item and type, which the click
 * handler reads back to set the selection, the HUD picture and the colour buttons. Closing the
 * palette gives the input back to the build scene.
 */
#include "game/editor/BlocksCanvas.h"

#include "engine/render/ModelPreview.h"
#include "game/editor/BuildSystem.h"
#include "game/maps/Prop.h"

using namespace Kestro::BuildSystem;
using TypesConfig::MapItem;

void BlocksCanvasItem::SetSprite(Sprite sprite) {
    Owner().Child("Picture").Require<Image>().sprite = std::move(sprite);
}

void BlocksCanvasItem::SetIcon() {
    const std::string& layer = item.prefab->layer;
    Owner().Child("typeWin").SetActive(layer == "bitis");
    Owner().Child("typeDeath").SetActive(layer == "zemin");
    Owner().Child("typeCheckpoint").SetActive(layer == "checkpoint");
}

void BlocksCanvas::AddCubes() {
    element->SetActive(false);
    Log::Info("AddCubes");
    // The outer loop runs over the layers, so the palette follows this order and not that of the
    // config. A block whose layer is not listed gets no entry.
    for (const char* layer :
         {"bitis", "zemin", "checkpoint", "Default", "portal1", "portal2", "portal3", "portal4", "portal5", "prop"})
        for (const MapItem& block : mapItems->Blocks)
            if (block.prefab->layer == layer) AddEntry(block, MapItemType::Block);

    for (auto& category : mapItems->PropCategories)
        for (MapItem& prop : category.items) {
            // The items are taken by reference, so a preview drawn here stays in the config and is
            // not rendered again while it is there.
            if (!prop.sprite) {
                prop.sprite = Texture::From(RenderPreview(*prop.prefab, {64, 64}), prop.id);
                // "The preview was drawn on the fly; don't forget to have it saved."
                Log::Warning("{}Preview dinamik geldi. kaydettirmeyi unutma.", prop.prefab->name);
            }
            AddEntry(prop, MapItemType::Prop);
        }
}

void BlocksCanvas::AddEntry(const MapItem& item, MapItemType type) {
    Object& object = element->Copy(content.Get());
    object.name = "Item" + item.prefab->name;
    auto& entry = object.Add<BlocksCanvasItem>();
    entry.item = item;
    entry.itemType = type;
    entry.SetSprite(item.sprite);
    // Reads the layer through the entry's item, which therefore has to be set before.
    entry.SetIcon();
    object.SetActive(true);
}

void BlocksCanvas::On_BlockClicked(Ref<Object> sender) {
    Log::Info("On_BlockClicked: {}", sender->name);
    const auto& entry = sender->Require<BlocksCanvasItem>();
    buildSystem->selectedItem = entry.item.prefab;
    buildSystem->selectedItemType = entry.itemType;
    sprBtnBlockImg->sprite = entry.item.sprite;

    if (const auto* prop = entry.item.prefab->Get<Props::Prop>()) {
        buildSystem->selectedColorIds = itemColors->GetColorIds(prop->colorNames);
        buildSystem->selectedColorNames = prop->colorNames;
        colorsCanvas->SetButtonColors(itemColors->GetColors(buildSystem->selectedColorIds));
    } else {
        // Only the buttons go; the colour ids and names of the last prop stay in the build system.
        colorsCanvas->HideColorButtons();
    }
    On_Close();
}

void BlocksCanvas::On_Close() {
    SetActive(false);
    buildScene->EnableInput();
}
