/*
 * Converts vectors to and from Bullet's, component by component, with axes and units unchanged.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
