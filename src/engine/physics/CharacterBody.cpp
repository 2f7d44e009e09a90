#include "engine/physics/CharacterBody.h"

#include "engine/core/Time.h"
#include "engine/physics/Surroundings.h"

namespace {

constexpr int mostSlides = 4;
constexpr float shortestMove = 1e-4f;

Vec3 Along(Vec3 normal, Vec3 offset) { return offset - normal * glm::dot(offset, normal); }

/// One move of a capsule, made in legs.
struct Slide {
    const Surroundings& surroundings;
    Convex capsule;
    float skin;
    float flattestWall;  ///< The height of a normal below which a surface cannot be stood on.

    Vec3 moved{0};
    CollisionFlags flags;
    std::vector<Hit> hits;

    /// Goes as far as it can, and leaves the rest in `offset`. Gives what stopped it.
    std::optional<Hit> Advance(Vec3& offset) {
        if (glm::length(offset) < shortestMove) return {};
        const auto hit = surroundings.Sweep(capsule.Moved(moved), offset, skin);
        const Vec3 leg = hit ? Normalized(offset) * hit->distance : offset;
        moved += leg;
        offset -= leg;
        if (hit) hits.push_back(*hit);
        return hit;
    }

    /// Up slopes, and along walls without climbing them.
    void Walk(const Vec3 wanted) {
        Vec3 offset = wanted;
        for (int i = 0; i < mostSlides; ++i) {
            const auto hit = Advance(offset);
            if (!hit) return;
            const Vec3 normal = hit->normal;
            offset.y = 0;
            if (normal.y >= flattestWall) {
                offset.y = -glm::dot(offset, normal) / normal.y;  // A slope costs no headway.
            } else if (surroundings.IsFloor(*hit, flattestWall)) {
                offset = Along(normal, offset);
            } else {
                flags.sides = true;
                offset = Along(Normalized(Vec3(normal.x, 0, normal.z)), offset);
            }
            if (glm::dot(offset, wanted) <= 0) return;  // A corner would shake it to and fro.
        }
    }

    /// Stops on floors and under ceilings, and slips past everything steeper.
    void Lift(float height) {
        Vec3 offset(0, height, 0);
        bool& stopped = height < 0 ? flags.below : flags.above;
        for (int i = 0; i < mostSlides; ++i) {
            const auto hit = Advance(offset);
            if (!hit) return;
            if (height < 0 ? surroundings.IsFloor(*hit, flattestWall) : -hit->normal.y >= flattestWall) break;
            flags.sides = true;
            offset = Along(hit->normal, offset);
        }
        stopped = true;  // Wedged between steep faces counts too: one can jump out of there.
    }
};

}  // namespace

CollisionFlags CharacterBody::Move(Vec3 offset) {
    Object& object = Owner();
    const auto shape = [&] { return Shape(object.Position()); };
    const float reach = glm::length(offset) * 2 + 2 * skin;

    Surroundings surroundings(object, shape(), reach);
    Vec3 wayOut(0);
    if (surroundings.Touch(shape().Fattened(skin / 4))) {
        surroundings = Surroundings(object, shape(), reach + Surroundings::longestEscape);
        wayOut = surroundings.WayOut(shape(), skin);
    }

    Slide slide{surroundings, shape().Moved(wayOut), skin, glm::cos(glm::radians(slopeLimit))};
    slide.Walk({offset.x, 0, offset.z});
    slide.Lift(offset.y);

    const Vec3 origin = object.Position();
    object.StepTo(origin + wayOut + slide.moved);
    flags = slide.flags;
    velocity = slide.moved / Time::fixedDelta;
    for (Hit& hit : slide.hits) {
        hit.point += origin;
        onHit.Raise(hit);
    }
    return flags;
}
