#pragma once

#include "game/editor/ColorsCanvas.h"
#include "game/maps/MapItemsConfigSO.h"

/// One entry of the item palette.
class BlocksCanvasItem : public Component {
public:
    Kestro::BuildSystem::TypesConfig::MapItem item;
    Kestro::BuildSystem::MapItemType itemType{};

    void SetSprite(Sprite sprite);
    /// Marks the finish, checkpoints and what is deadly.
    void SetIcon();
};

/// The item palette: every block, the special ones first, and then every prop.
class BlocksCanvas : public Component {
public:
    Asset<Kestro::BuildSystem::TypesConfig::MapItemsConfigSO> mapItems;
    Asset<Kestro::BuildSystem::TypesConfig::MapItemColorsSO> itemColors;
    Ref<Object> content;
    Ref<Object> element;  ///< Has the children "Picture", "typeWin", "typeDeath" and "typeCheckpoint".
    Ref<Kestro::BuildSystem::BuildSystem> buildSystem;
    Ref<Image> sprBtnBlockImg;  ///< Shows the selected item in the HUD.
    Ref<BuildScene> buildScene;
    Ref<ColorsCanvas> colorsCanvas;

    void On_BlockClicked(Ref<Object> sender);
    void On_Close();

    void Start() override { AddCubes(); }

private:
    void AddCubes();
    void AddEntry(const Kestro::BuildSystem::TypesConfig::MapItem& item, Kestro::BuildSystem::MapItemType type);
};
