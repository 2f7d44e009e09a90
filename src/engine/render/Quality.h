#pragma once

/// How much work goes into a picture. The application starts at the highest level.
namespace Quality {

inline constexpr int lowest = 0;   ///< Plain texture filtering: what a software driver can afford.
inline constexpr int middle = 1;   ///< Textures blend smoothly into the distance.
inline constexpr int highest = 2;  ///< Smooth edges too.

int Level();
void SetLevel(int level);

/// Belongs to the current level. 0 draws everything; each step up leaves out more of what looks tiny.
int DetailLimit();
void SetDetailLimit(int limit);

}  // namespace Quality
