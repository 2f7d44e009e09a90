#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// The editor camera's position, and its rotation in degrees about each axis.
struct CamData {
    double x = 0, y = 0, z = 0;
    double rx = 0, ry = 0, rz = 0;

    Vec3 Position() const;

    constexpr void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("rx", rx);
        field("ry", ry);
        field("rz", rz);
    }
};

namespace Kestro::BuildSystem::TypesJson {

struct BlockData {
    double x = 0, y = 0, z = 0;  ///< The cube's centre.
    int i = 0;                   ///< Its place in the catalogue's list of blocks.

    Vec3 Position() const;

    constexpr void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("i", i);
    }
};

struct PropData {
    double x = 0, y = 0, z = 0;
    double ry = 0;         ///< Degrees about the vertical axis.
    std::string id{};      ///< The name of its template.
    std::vector<int> c{};  ///< A palette id for each colour slot.

    Vec3 Position() const;

    constexpr void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("ry", ry);
        field("id", id);
        field("c", c);
    }
};

/// Where the start box stands.
struct SpawnBlockData {
    double x = 0, y = 0, z = 0;
    double r = 0;  ///< Degrees about the vertical axis.

    Vec3 Position() const;

    constexpr void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("r", r);
    }
};

/// Whether the author has reached the finish since the last change.
namespace TestStatus {
inline constexpr const char* notTested = "notTested";
inline constexpr const char* addedBlock = "needsTestingAddedBlock";
inline constexpr const char* removedBlock = "needsTestingRemovedBlock";
inline constexpr const char* complete = "FinishTestComplete";
}  // namespace TestStatus

/// A course, as it is saved, uploaded and downloaded.
struct MapData {
    /// A map file's text, from the device or from the catalogue. Throws JsonError when it is not a map, and when it
    /// is not UTF-8: a map read with its bad bytes replaced would be saved back changed.
    static MapData Parse(std::string_view text);

    std::vector<BlockData> data;
    std::vector<PropData> props;
    SpawnBlockData spawn;
    CamData cam;
    double miny = 0;  ///< The lowest height of any block or prop, and never above 0.
    std::string testStatus = TestStatus::notTested;

    constexpr void Fields(auto& field) {
        field("data", data);
        field("props", props);
        field("spawn", spawn);
        field("cam", cam);
        field("miny", miny);
        field("testStatus", testStatus);
    }
};

/// Rounds a value for storing. Halves go to the even neighbour.
double Rounded(double value, int places);

/// An angle does not come back from a rotation to the last digit. This gives `loaded` when that is all the difference
/// there is, so that saving an unchanged map changes nothing.
double StoredAngle(float present, double loaded);

}  // namespace Kestro::BuildSystem::TypesJson

using Kestro::BuildSystem::TypesJson::MapData;
