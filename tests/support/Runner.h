#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/Harness.h"

/// The way through a course, as tools/make-courses writes it.
struct Route {
    struct Step {
        /// "walk" or "jump" to the point; "board" the platform that stops there; "ride" it until there; or "enter" a
        /// portal or the finish there.
        std::string action;
        double x = 0, y = 0, z = 0;  ///< Where the player's position will be.
        bool run = false;

        constexpr void Fields(auto& field) {
            field("action", action);
            field("x", x);
            field("y", y);
            field("z", z);
            field("run", run);
        }
    };

    std::vector<Step> steps;

    constexpr void Fields(auto& field) { field("steps", steps); }
};

/// Plays the running game scene with the keys and the mouse alone.
class Runner {
public:
    explicit Runner(Harness& harness);

    /// Throws when the player does not get there.
    void Take(const Route::Step& step);

private:
    void Walk(Vec3 target);
    void Jump(Vec3 target);
    void Board(Vec3 target);
    void Enter(Vec3 target);

    /// One frame of heading for the target, or of standing still on it. True when he is there.
    bool Steer(Vec3 target);
    void Hold(Key key, bool down);
    bool Grounded() const;

    Harness& harness;
    Object& player;
    std::set<Key> held;
};
