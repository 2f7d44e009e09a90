/*
 * Fills the two assets that maps are made from, the items and the colours, and writes prop records
 * out of them. `ShipMaps` hands each asset its fill function, and `PropRecord` reads both assets,
 * so it comes after.
 */
#include "scenes/maps/Catalogue.h"

#include "game/maps/MapItemColorsSO.h"
#include "game/maps/Prop.h"
#include "scenes/maps/BlockTemplates.h"
#include "scenes/maps/PropTemplates.h"

using namespace Kestro::BuildSystem::TypesConfig;

namespace {

/// In the order of Paint::Id: a light, a full and a dark shade of each hue, then the greys.
constexpr std::uint32_t palette[Paint::count]{
    // An id is the index of its colour: `Paint::Blue` is 19, which gives 0x3F7FF0. A missing value
    // would still compile and leave a black at the end.
    0xFF9AA3, 0xEE4B55, 0xA8293C, 0xFFC79B, 0xFF9636, 0xC25E1E, 0xFFF2A1, 0xFFD63D, 0xC99A1A,
    0xDCF7A0, 0xA8E03C, 0x6E9427, 0x8DE89A, 0x3FBF55, 0x1F8048, 0x9AF0E6, 0x25C4BC, 0x16787F,
    0x8BD8FF, 0x3F7FF0, 0x263F9E, 0xCDB0FF, 0x9560EC, 0x5B35A6, 0xFFB0D8, 0xF54FA8, 0xA52670,
    0xE8BE80, 0xB97D48, 0x74492A, 0xFFFFFF, 0xD3D9E8, 0x9BA5BA, 0x667092, 0x3A4163, 0x181C33};

void FillColors(MapItemColorsSO& asset) {
    for (int id = 0; id < Paint::count; ++id) asset.colors.push_back({id, Color::Hex(palette[id])});
    // The keys are names of colour slots, as props list them in `colorNames`.
    asset.defaultColors = {{"paint", Paint::Blue},    {"trim", Paint::White},     {"wood", Paint::Wood},
                           {"stone", Paint::Silver},  {"sign", Paint::Yellow},    {"board", Paint::Navy},
                           {"cloth", Paint::Red},     {"warning", Paint::Orange}, {"leaf", Paint::Green},
                           {"needle", Paint::Forest}, {"petal", Paint::Magenta},  {"metal", Paint::Charcoal},
                           {"light", Paint::Lemon},   {"gem", Paint::Purple},     {"deck", Paint::Teal}};
}

void FillItems(MapItemsConfigSO& asset) {
    // The templates hang under this object, and the asset goes on referring to them, so it has to
    // outlast a change of scene.
    Object& shelf = Object::Create("MapItems");
    shelf.KeepAcrossScenes();
    asset.Blocks = BuildBlockTemplates(shelf);
    asset.PropCategories = BuildPropTemplates(shelf);
}

}  // namespace

Kestro::BuildSystem::TypesJson::PropData PropRecord(const std::string& id, Vec3 position, double ry) {
    const Ref<Object> prefab = Asset<MapItemsConfigSO>()->GetPropById(id);
    // The id has to be in the catalogue, as the prefab is used at once. Slots named "paint" and
    // "trim" have the default ids 19 and 30.
    const auto& slots = prefab->Require<Kestro::BuildSystem::Props::Prop>().colorNames;
    return {position.x, position.y, position.z, ry, id, MapItemColorsSO::i->GetColorIds(slots)};
}

void ShipMaps() {
    Asset<MapItemColorsSO>::Ship(FillColors);
    Asset<MapItemsConfigSO>::Ship(FillItems);
}
