#pragma once

#include "game/maps/MapData.h"

// What maps are made of, by the numbers and names that their files store. Add at the end, and never renumber.

namespace Blocks {
// clang-format off
enum Index : int {
    Plain, Finish, Checkpoint, Lava,
    Portal1, Portal2, Portal3, Portal4, Portal5,
    Grass, Dirt, Stone, Cobble, Brick, Planks, Log, Sand, Snow, Ice, Metal, Gold, Crate, Candy,
    Glass, Leaves,
    Red, Orange, Yellow, Lime, Green, Teal, Sky, Blue, Purple, Pink, Grey, Black,
    Cloud,
    Acid,  ///< As deadly as lava.
    Blossom, BlueGlass, Sandstone,
    count
};
// clang-format on
}  // namespace Blocks

/// A prop fills the cell above the floor it stands on. One with an `ry` of 180 faces a runner who heads along +z:
/// ramps rise, floor arrows point and platforms leave that way, and walls and fences close the cell's far side.
namespace PropId {
inline constexpr const char* WallPanel = "WallPanel";
inline constexpr const char* WallLow = "WallLow";
inline constexpr const char* WallWindow = "WallWindow";
inline constexpr const char* Fence = "Fence";
inline constexpr const char* FencePicket = "FencePicket";
inline constexpr const char* Pillar = "Pillar";

inline constexpr const char* Ramp = "Ramp";          ///< One block up.
inline constexpr const char* RampLow = "RampLow";    ///< The first half of a block up.
inline constexpr const char* RampHigh = "RampHigh";  ///< The second half.
inline constexpr const char* Stairs = "Stairs";
inline constexpr const char* Slab = "Slab";  ///< The lower half of its cell.
inline constexpr const char* Beam = "Beam";  ///< A narrow bridge, level with the top of its cell.

inline constexpr const char* ArrowFloor = "ArrowFloor";
inline constexpr const char* ArrowUp = "ArrowUp";
inline constexpr const char* ArrowLeft = "ArrowLeft";
inline constexpr const char* ArrowRight = "ArrowRight";
inline constexpr const char* Flag = "Flag";
inline constexpr const char* Cone = "Cone";

inline constexpr const char* Tree = "Tree";
inline constexpr const char* Pine = "Pine";
inline constexpr const char* AppleTree = "AppleTree";
inline constexpr const char* Bush = "Bush";
inline constexpr const char* Flowers = "Flowers";
inline constexpr const char* Mushroom = "Mushroom";
inline constexpr const char* Cactus = "Cactus";

inline constexpr const char* Lamp = "Lamp";
inline constexpr const char* Lantern = "Lantern";
inline constexpr const char* Torch = "Torch";
inline constexpr const char* Crystal = "Crystal";
inline constexpr const char* Gem = "Gem";

// A platform takes the place of a floor block. Its deck is two blocks square: its own cell and the next.
inline constexpr const char* PlatformHorizontal = "PlatformHorizontal";  ///< Goes four blocks on: spans a gap of six.
inline constexpr const char* PlatformVertical = "PlatformVertical";      ///< Goes four blocks up.
}  // namespace PropId

/// The palette's ids.
namespace Paint {
// clang-format off
enum Id : int {
    Rose, Red, Maroon, Peach, Orange, Rust, Lemon, Yellow, Ochre, Mint, Lime, Olive,
    Spring, Green, Forest, Aqua, Teal, Petrol, Sky, Blue, Navy, Lilac, Purple, Plum,
    Pink, Magenta, Berry, Tan, Wood, Walnut, White, Silver, Grey, Slate, Charcoal, Black,
    count
};
// clang-format on
}  // namespace Paint

/// The record of a prop in its default colours. Needs a running engine.
Kestro::BuildSystem::TypesJson::PropData PropRecord(const std::string& id, Vec3 position, double ry = 180);

/// Ships the catalogue and the palette.
void ShipMaps();
