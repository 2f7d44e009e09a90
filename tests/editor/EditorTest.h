/*
 * Opens the editor scene on a chosen map and offers the moves that its tests are built from. Edit
 * fills the active map asset first and then opens the scene. AddOn and Remove place the camera
 * above a cell and tap a mouse button, so they pass through the same aiming as a builder's clicks.
 * PlacesOf and Ringed read the result back from the scene.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/editor/BuildSystem.h"
#include "game/maps/ActiveMapSO.h"
#include "support/Course.h"
#include "support/GameTest.h"

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::MatchesRegex, testing::SizeIs, testing::StartsWith;

/// The real editor scene.
class EditorTest : public GameTest {
protected:
    void SetUp() override { BootToMenu(); }

    /// Without a map, on the island that a new one starts with.
    void Edit(std::optional<MapData> map) {
        active->activeMapData = std::move(map);
        active->activeMapFileName = "7.json";
        active->activeMapFilePath = Kestro::SO::UserMapsFolder() / "7.json";
        Open("BuildScene");
        Step(2);
    }

    Object& Eye() { return Camera::Main()->Owner(); }
    Object& Player() { return *FindWithTag("Player"); }
    Kestro::BuildSystem::BuildSystem& Builder() { return The<Kestro::BuildSystem::BuildSystem>(); }
    std::string Status() { return active->activeMapData->testStatus; }

    void LookFrom(Vec3 position, Vec3 target) {
        Eye().SetPosition(position);
        Eye().SetRotation(LookRotation(target - position));
    }

    /// Onto the top of the block in that cell.
    void LookDownOn(Vec3 cell) { LookFrom(cell + Vec3(0, 4, -0.3f), cell + Vec3(0, 0.5f, 0)); }

    /// The names of the palette entries of type `Entry` that are ringed as chosen.
    template <class Entry>
    std::vector<std::string> Ringed() {
        // Gives the palette a frame to move its ring after the last key or click.
        Step();
        std::vector<std::string> names;
        for (const auto* entry : FindAll<Entry>())
            if (entry->Owner().template Require<Image>().borderWidth > 0) names.push_back(entry->Owner().name);
        return names;
    }

    void Choose(const std::string& item) {
        Tap(Key::Space);
        Click("Item" + item);
        Step();
    }

    // The new block lands one cell higher: AddOn({0, 0, 0}) fills (0, 1, 0). The eye starts 4
    // above the cell, so a block in between would be hit instead.
    void AddOn(Vec3 cell) {
        LookDownOn(cell);
        Tap(Key::MouseLeft);
    }

    // Takes away what the view meets first, so the cell must be open from above.
    void Remove(Vec3 cell) {
        LookDownOn(cell);
        Tap(Key::MouseRight);
    }

    std::vector<Vec3> PlacesOf(const std::string& item) {
        std::vector<Vec3> places;
        // Cells are compared instead of positions, which may lie off the middle.
        for (const Object* each : FindAllNamed(item)) places.push_back(Kestro::BuildSystem::CellAt(each->Position()));
        return places;
    }

    Asset<Kestro::SO::ActiveMapSO> active;
};
