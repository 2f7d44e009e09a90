/*
 * Plays a route step by step with key and mouse events. Take sets the running key and picks the
 * action, which hands AdvanceUntil a condition that also steers: asking it before each frame
 * queues the input for that frame. `held` mirrors the keys that are down and carries over from one
 * step to the next.
 */
#include "support/Runner.h"

#include "game/player/FirstPersonController.h"

namespace {

constexpr float nearEnough = 0.13f;  ///< Metres; a running stride is 0.12.

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

Runner::Runner(Harness& harness) : harness(harness), player(*FindWithTag("Player")) {}

void Runner::Take(const Route::Step& step) {
    const Vec3 target(step.x, step.y, step.z);
    Hold(Key::LeftShift, step.run);
    if (step.action == "walk") return Walk(target);
    if (step.action == "jump") return Jump(target);
    if (step.action == "board") return Board(target);
    if (step.action == "enter") return Enter(target);
    if (step.action != "ride") throw std::runtime_error("No such action: " + step.action);

    // Nothing steers here. After a "board", Walk has left W released, so the player just stands
    // and is carried.
    harness.AdvanceUntil([&] { return glm::distance(player.Position(), target) < 0.3f; }, 5s);
}

void Runner::Walk(Vec3 target) {
    harness.AdvanceUntil([&] { return Steer(target) && Grounded(); }, 10s);
    if (std::abs(player.Position().y - target.y) > 0.6f) throw std::runtime_error("The runner is on the wrong level");
}

void Runner::Jump(Vec3 target) {
    Hold(Key::Space, true);
    // The comma drops Steer's answer: this waits for the feet to leave the ground and the next
    // wait for their landing, wherever that is. Walk covers what remains.
    harness.AdvanceUntil([&] { return Steer(target), !Grounded(); }, 1s);
    Hold(Key::Space, false);
    harness.AdvanceUntil([&] { return Steer(target), Grounded(); }, 3s);
    Walk(target);
}

void Runner::Board(Vec3 target) {
    // Not the deck that is there now, which may be about to leave.
    const auto docked = [&] {
        // Two opposite corners must both have ground just below, so a deck still sliding in under
        // one of them does not count.
        const auto isDeck = [&](Vec3 corner) {
            return Physics::Raycast({target + corner * 0.9f, -Axis::up}, 0.55f, Physics::Triggers::Ignore).has_value();
        };
        return isDeck({-1, 0, -1}) && isDeck({1, 0, 1});
    };
    Hold(Key::W, false);
    harness.AdvanceUntil(std::not_fn(docked), 10s);
    harness.AdvanceUntil(docked, 10s);
    Walk(target);
}

void Runner::Enter(Vec3 target) {
    Vec3 before = player.Position();
    const auto teleported = [&] {
        // Compares with the position at the previous check. More than 2 m in one frame is far
        // beyond any stride.
        return glm::distance(std::exchange(before, player.Position()), player.Position()) > 2;
    };
    harness.AdvanceUntil([&] { return teleported() || (Steer(target), false); }, 10s);
}

bool Runner::Steer(Vec3 target) {
    const Vec3 way = Level(target - player.Position());
    const bool there = glm::length(way) < nearEnough;
    Hold(Key::W, !there);
    if (there) return true;

    const auto& controller = player.Require<Kestro::Common::FPSController::FirstPersonController>();
    // Signed angle to the target: 0 straight ahead, 90 directly to the right.
    const float turn = glm::degrees(std::atan2(glm::dot(way, player.Right()), glm::dot(way, player.Forward())));
    const Vec2 screen = harness.window->size;
    const float lookPerPixel = glm::length(screen) / harness.window->dpi / screen.x * 20 / 3;
    // Dividing by this makes the whole turn in one mouse event. At 1280 x 720 and 96 dpi,
    // lookPerPixel is about 0.08.
    const float degreesPerPixel = lookPerPixel * controller.Prefs->Sensitivity() * controller.m_MouseLook.XSensitivity;
    harness.window->events.push_back({.type = InputEvent::Type::CapturedMove, .delta = {turn / degreesPerPixel, 0}});
    return false;
}

void Runner::Hold(Key key, bool down) {
    // Steer asks every frame; only a change may queue an event.
    if (down == held.contains(key)) return;
    down ? void(held.insert(key)) : void(held.erase(key));
    harness.window->events.push_back({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key});
}

bool Runner::Grounded() const { return player.Require<CharacterBody>().IsGrounded(); }
