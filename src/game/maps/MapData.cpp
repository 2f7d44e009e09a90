#include "game/maps/MapData.h"

#include <cmath>

#include "engine/data/Numbers.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"

namespace {

Vec3 PositionOf(const auto& record) {
    return {Saturate<float>(record.x), Saturate<float>(record.y), Saturate<float>(record.z)};
}

}  // namespace

Vec3 CamData::Position() const { return PositionOf(*this); }

namespace Kestro::BuildSystem::TypesJson {

Vec3 BlockData::Position() const { return PositionOf(*this); }
Vec3 PropData::Position() const { return PositionOf(*this); }
Vec3 SpawnBlockData::Position() const { return PositionOf(*this); }

MapData MapData::Parse(std::string_view text) {
    // The reader refuses a byte that is not UTF-8 wherever it stands, so only the ends are looked at here.
    return FromJson<MapData>(Strings::TrimmedView(text));
}

double Rounded(double value, int places) {
    if (std::abs(value) >= 1e16) return value;
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale + 0.0;  // Adding zero keeps "-0.0" out of the file.
}

double StoredAngle(float present, double loaded) {
    const bool unchanged = loaded >= 0 && loaded < 360 && std::abs(std::remainder(present - loaded, 360)) < 0.002;
    return unchanged ? loaded : present;
}

}  // namespace Kestro::BuildSystem::TypesJson
