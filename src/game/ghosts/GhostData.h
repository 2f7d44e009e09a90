#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Numbers.h"

/// Between real values and the thousandths that ghost files hold.
namespace ExtensionMath {
inline int ToIntPow3(float v) { return Saturate<int>(v * 1000.0); }
inline float ToFloatPow3(int i) { return static_cast<float>(static_cast<float>(i) / 1000.0); }
}  // namespace ExtensionMath

/// One sample, in thousandths. Of the rotation only the heading is kept: the quaternion's y and w.
struct GhostPos {
    static constexpr double period = 0.1;  ///< Seconds from one sample to the next.

    int x = 0, y = 0, z = 0, ry = 0, rw = 0;

    static GhostPos Of(Vec3 position, Quat rotation) {
        using ExtensionMath::ToIntPow3;
        return {ToIntPow3(position.x), ToIntPow3(position.y), ToIntPow3(position.z), ToIntPow3(rotation.y),
                ToIntPow3(rotation.w)};
    }

    Vec3 Position() const {
        using ExtensionMath::ToFloatPow3;
        return {ToFloatPow3(x), ToFloatPow3(y), ToFloatPow3(z)};
    }

    constexpr void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("ry", ry);
        field("rw", rw);
    }
};

/// One recorded attempt: the file on the device, the upload and the replay.
struct GhostData {
    std::string nick, mapname, mapid;
    int time = 0;      ///< Whole seconds.
    int len = 0;       ///< The number of samples.
    int distance = 0;  ///< Centimetres, in a straight line from start to end.
    std::string type;  ///< "-" while recording; then "king" for a finish and "fail" for a death.
    std::vector<GhostPos> moves;

    constexpr void Fields(auto& field) {
        field("nick", nick);
        field("mapname", mapname);
        field("mapid", mapid);
        field("time", time);
        field("len", len);
        field("distance", distance);
        field("type", type);
        field("moves", moves);
    }
};
