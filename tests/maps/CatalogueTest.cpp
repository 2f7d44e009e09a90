/*
 * Pins down what maps and the editor rely on in the catalogue of blocks and props: stable ids,
 * default colours, shared materials, removal of overlapped props and moving platforms. The first
 * three tests question the catalogue and the colour table directly. The others load a course into
 * a scene, for play or for editing, and look at the objects that come out. The last one loads the
 * same course both ways and compares the pictures.
 */
#include <set>

#include "game/maps/MapItemColorsSO.h"
#include "game/maps/MovingPlatform.h"
#include "game/maps/Prop.h"
#include "game/maps/PropOverlapControl.h"
#include "maps/MapTest.h"

using namespace Kestro::BuildSystem;
using namespace testing;
using TypesConfig::MapItemColorsSO;

using Catalogue = MapTest;

TEST_F(Catalogue, StoredMapsKeepFindingTheirBlocks) {
    std::string names;
    for (const auto& item : catalogue->Blocks) names += item.id + item.prefab->name + " ";
    // Maps store a block as its number, so renumbering or renaming one would change existing maps.
    // Matching only the start leaves room to append blocks, and the space after the last name
    // keeps a longer name from passing.
    EXPECT_THAT(names,
                StartsWith("0Plain 1Finish 2Checkpoint 3Lava 4Portal1 5Portal2 6Portal3 7Portal4 8Portal5 9Grass "
                           "10Dirt 11Stone 12Cobble 13Brick 14Planks 15Log 16Sand 17Snow 18Ice 19Metal 20Gold "
                           "21Crate 22Candy 23Glass 24Leaves 25Red 26Orange 27Yellow 28Lime 29Green 30Teal 31Sky "
                           "32Blue 33Purple 34Pink 35Grey 36Black 37Cloud 38Acid 39Blossom 40BlueGlass "
                           "41Sandstone "));
}

TEST_F(Catalogue, EveryPropHasItsOwnIdAndADefaultForEachSlot) {
    std::set<std::string> ids;
    for (const auto& category : catalogue->PropCategories)
        for (const auto& item : category.items) {
            // insert reports false when the id is already in the set, so a duplicate fails here.
            EXPECT_TRUE(ids.insert(catalogue->GetId(*item.prefab)).second) << item.id;
            const auto& slots = item.prefab->Require<Props::Prop>().colorNames;
            // Slots without a default are left out of the result, so a shorter list gives away a
            // slot that has none.
            EXPECT_THAT(MapItemColorsSO::i->GetColorIds(slots), SizeIs(slots.size())) << item.id;
            for (const Collider* collider : item.prefab->GetInTree<Collider>())
                EXPECT_EQ(collider->Owner().layer, item.prefab->layer) << item.id;
        }
}

TEST_F(Catalogue, AChosenColourIsTheDefaultUntilTheReset) {
    auto& colors = *MapItemColorsSO::i;
    colors.ChangeDefaultColor("wood", 12);
    // The unknown slot is dropped and not filled in, so three names give two colours and the
    // positions no longer match.
    EXPECT_THAT(colors.GetColorIds({"wood", "nameless", "trim"}), ElementsAre(12, Paint::White));
    colors.ResetDefaultColors();
    EXPECT_THAT(colors.GetColorIds({"wood"}), ElementsAre(Paint::Wood));
}

TEST_F(Catalogue, PropsShareMaterialsAndFallBackOnUnknownColours) {
    Load(Course().Prop(PropId::WallPanel, {0, 0, 0}, 0, {Paint::Red, 999}).Prop(PropId::WallPanel, {1, 0, 0}, 0, {}),
         MapUse::Play);
    const auto walls = FindAllNamed(PropId::WallPanel);
    const auto first = walls.at(0)->GetInTree<MeshRenderer>(), second = walls.at(1)->GetInTree<MeshRenderer>();
    // Red is applied to the first slot, while the unknown id 999 falls back. The second wall has
    // no colours at all and gets the same fallback, not the default of its slot.
    EXPECT_EQ(first[0]->color, MapItemColorsSO::i->colors[Paint::Red].color);
    EXPECT_EQ(first[1]->color, MapItemColorsSO::fallback);
    EXPECT_EQ(second[0]->color, MapItemColorsSO::fallback);
    // The walls differ in colour yet share one material, so the colour has to belong to the
    // renderer. Writing it into the material would repaint every wall.
    EXPECT_EQ(first[0]->material, second[0]->material);
    EXPECT_EQ(first[0]->GetMesh(), second[0]->GetMesh());

    // The wall was placed at exactly 0 and has to end up 0.1 to 5 mm off on each axis, so the
    // position of a prop in play is not exactly the stored one.
    for (int axis = 0; axis < 3; ++axis) EXPECT_THAT(std::abs(walls[0]->Position()[axis]), AllOf(Ge(1e-4f), Le(5e-3f)));
}

TEST_F(Catalogue, OnlyANewlyPlacedPropRemovesWhatItOverlaps) {
    Load(Course().Floor(1).Prop(PropId::Bush, {0, 1, 0}).Prop(PropId::Lamp, {0, 1, 0}), MapUse::Edit);
    // The bush and the lamp share a place and both stay: loading a map must not delete parts of
    // it.
    Step(10);
    EXPECT_THAT(FindAll<Props::Prop>(), SizeIs(2));

    // Enabling the control marks the tree as newly placed. It removes both props but not the block
    // below. The bush copied afterwards is left without it, so it stays inside the tree.
    catalogue->GetPropById(PropId::Tree)->Copy({0, 1, 0}).Require<PropOverlapControl>().SetEnabled(true);
    Step(7);
    EXPECT_THAT(FindAll<Props::Prop>(), SizeIs(1));
    EXPECT_TRUE(Visible(PropId::Tree) && Visible("Plain"));

    catalogue->GetPropById(PropId::Bush)->Copy({0, 1, 0});
    Step(7);
    EXPECT_THAT(FindAll<Props::Prop>(), SizeIs(2));
}

TEST_F(Catalogue, PlatformsAreNamedByTheMapAndSavedWhereTheyWerePlaced) {
    Load(Course().Ferry().Lift(), MapUse::Edit);
    Advance(3.6s);
    EXPECT_NEAR(Shown("PlatformHorizontal_0_0_0_180").Position().z, 4, 0.01);
    EXPECT_NEAR(Shown("PlatformVertical_0_0_60_180").Position().y, 4, 0.01);
    // Saved while the platforms are 4 m away from their places. Writing the momentary position
    // would shift them with each save.
    EXPECT_EQ(FromJson<MapData>(Save()).props.at(0).Position(), Vec3(0));
    Advance(3.3s);
    EXPECT_NEAR(Shown("PlatformHorizontal_0_0_0_180").Position().z, 0, 0.01);
}

TEST_F(Catalogue, LooksTheSameInPlayAsInTheEditor) {
    Course showroom;
    // Fourteen to a row: block 15 is in column 1 of row 1, at x -8.5 and z 2. The integer division
    // has to come before the multiplication to give whole rows.
    for (int block = 0; block < Blocks::count; ++block)
        showroom.Block({block % 14 * 1.5f - 10, 0, block / 14 * 2}, block);
    for (int x = -11; x <= 11; ++x)
        for (int z = 6; z < 13; ++z) showroom.Block({x, 0, z}, Blocks::Grass);
    for (int k = 0; const auto& category : catalogue->PropCategories)
        for (const auto& item : category.items) {
            // Platforms are added separately at the sides, clear of the grid. `k` advances only
            // for props that are placed, so skipping leaves no gap.
            if (!item.prefab->GetInTree<MovingPlatform>().empty()) continue;
            showroom.map.props.push_back(PropRecord(item.id, {k % 14 * 1.5f - 10, 1, 7 + k / 14 * 4}));
            ++k;
        }
    showroom.map.props.push_back(PropRecord(PropId::PlatformHorizontal, {-13, 0, 7}));
    showroom.map.props.push_back(PropRecord(PropId::PlatformVertical, {13, 0, 7}));
    showroom.Start({0, 1, 9});

    const auto look = [&](MapUse use, const std::string& name) {
        Load(showroom, use);
        Shown("Camera").SetPosition({0, 6, -5});
        Shown("Camera").SetRotation(Euler(30, 0, 0));
        return Screenshot(name);
    };
    const Picture played = look(MapUse::Play, "showroom-play"), edited = look(MapUse::Edit, "showroom-edit");
    int different = 0;
    // Counts colour channels, not pixels, that differ by more than 40 of 255. Fewer than one in
    // 200 may do so.
    for (std::size_t k = 0; k < played.rgba.size(); ++k) different += std::abs(played.rgba[k] - edited.rgba[k]) > 40;
    EXPECT_LT(different, played.rgba.size() / 200);
}
