#pragma once

/// The runner's measures, in metres. He passes a corridor one block wide and two high.
namespace PlayerShape {

/// A player's position lies this far above his soles: standing on a block, it is the middle of the cell above. So a
/// start box or a portal in that cell sets him on his feet. Rooms and ghosts carry this position too.
inline constexpr float originHeight = 0.5f;

inline constexpr float radius = 0.35f;
inline constexpr float height = 1.8f;
inline constexpr float eyeHeight = 1.62f;  ///< Above the soles.

}  // namespace PlayerShape
