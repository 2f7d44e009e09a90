/*
 * Builds the blocky runner, the tag over his head and the player's own hand, and moves them. The
 * meshes are put together from boxes in code, made once and shared, and take their pictures from
 * one atlas through UvOf, which is why a skin fits both the figure and the hand. In LateUpdate the
 * two animating components pass the distance covered to a Stride and turn its swing, bounce and
 * breath into angles and offsets. The order of Limb ties the meshes to the code that moves them.
 */
#include "scenes/player/Figure.h"

#include <algorithm>

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/theme/Theme.h"

namespace {

/// The tiles of a skin, as tools/make-skins lays them out.
enum class Patch {
    // The order matters, since UvOf derives a tile's place from the value.
    Face,
    HeadSide,
    HeadBack,
    HeadTop,
    Chest,
    Back,
    Flank,
    Arm,
    Leg,
    ShoeSide,
    Shoe,
    Shirt,
    Glove,
    Trim
};
constexpr int patchesAcross = 4;

// Unscoped, so that a limb serves directly as an index into the parts that MakeParts lists.
enum Limb { Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };

// Joints above the soles. The torso is 0.58 high and stands on the hip, so it ends at the neck,
// 1.18; the head adds 0.52 and reaches Figure::height, 1.7.
constexpr float hipHeight = 0.6f, neckHeight = 1.18f;
constexpr float radiansPerUnit = 2.1f;  ///< Of the running cycle, for each unit of the way.
constexpr float fastestCycle = 19;      ///< Radians a second; any faster and the legs are a blur.

// Tiles are counted along a row, and the first row has the highest v. Arm is 7, so its column is 7
// % 4 = 3 and its row 3 - 7 / 4 = 2, which gives the square from (0.75, 0.5) to (1, 0.75).
Rect UvOf(Patch patch) {
    const int index = static_cast<int>(patch);
    const Vec2 corner(index % patchesAcross, patchesAcross - 1 - index / patchesAcross);
    return {corner / float{patchesAcross}, (corner + 1.f) / float{patchesAcross}};
}

struct Wrapping {
    Patch front, back, sides, top, bottom;
};

// The front looks along z. `at` takes -1 or 1 for each axis and scales it by half the size. The
// upright faces list their corners as bottom, top, top, bottom; another order would turn the
// picture or the face's winding.
void AddBox(MeshBuilder& mesh, Vec3 center, Vec3 size, Wrapping wrapping) {
    const auto at = [&](float x, float y, float z) { return center + Vec3(x, y, z) * size * 0.5f; };
    mesh.Mapped(UvOf(wrapping.front)).Face(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1));
    mesh.Mapped(UvOf(wrapping.back)).Face(at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1));
    mesh.Mapped(UvOf(wrapping.top)).Face(at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1));
    mesh.Mapped(UvOf(wrapping.bottom)).Face(at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1));

    // A side's picture has the front on its right, so one of the two is mirrored.
    const Rect side = UvOf(wrapping.sides), mirrored{{side.max.x, side.min.y}, {side.min.x, side.max.y}};
    mesh.Mapped(side).Face(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1));
    mesh.Mapped(mirrored).Face(at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1));
}

/// In the order of Limb.
std::vector<JointedRenderer::Part> MakeParts() {
    using enum Patch;
    // A part turns about its own origin, so boxes are placed relative to the joint: torso and head
    // rise from it, arms and legs hang from it.
    MeshBuilder torso, head, arm, leg;
    AddBox(torso, {0, 0.29f, 0}, {0.52f, 0.58f, 0.32f}, {Chest, Back, Flank, Shirt, Shirt});
    AddBox(head, {0, 0.26f, 0}, {0.56f, 0.52f, 0.52f}, {Face, HeadBack, HeadSide, HeadTop, HeadTop});
    AddBox(arm, {0, -0.2f, 0}, {0.18f, 0.54f, 0.2f}, {Arm, Arm, Arm, Shirt, Glove});
    AddBox(leg, {0, -0.21f, 0}, {0.22f, 0.48f, 0.24f}, {Leg, Leg, Leg, Leg, Leg});
    // The shoe belongs to the leg's mesh and swings with it. Its sole is at -0.525 - 0.075 = -0.6,
    // which the hip's height of 0.6 brings to the ground.
    AddBox(leg, {0, -0.525f, 0.04f}, {0.24f, 0.15f, 0.35f}, {ShoeSide, ShoeSide, ShoeSide, Shoe, Shoe});

    const SharedMesh armMesh = arm.Build(), legMesh = leg.Build();
    return {{torso.Build(), {0, hipHeight, 0}},        {head.Build(), {0, neckHeight, 0}},
            {armMesh, {-0.35f, neckHeight - 0.1f, 0}}, {armMesh, {0.35f, neckHeight - 0.1f, 0}},
            {legMesh, {-0.13f, hipHeight, 0}},         {legMesh, {0.13f, hipHeight, 0}}};
}

/// A forearm that ends in a fist at the origin, and points along z.
SharedMesh MakeHand() {
    MeshBuilder hand;
    hand.Mapped(UvOf(Patch::Shirt)).BevelledBox({0, 0, -0.36f}, {0.125f, 0.125f, 0.5f}, 0.018f);
    hand.Mapped(UvOf(Patch::Trim)).BevelledBox({0, 0, -0.105f}, {0.142f, 0.142f, 0.05f}, 0.014f);
    hand.Mapped(UvOf(Patch::Glove)).BevelledBox({0, 0, -0.025f}, {0.112f, 0.122f, 0.13f}, 0.02f);
    // The fingers and the thumb go on with the glove's tile. The fingers' centres run from -0.048
    // to 0.048 in steps of 0.032, a little less than their height of 0.033, so no gap shows
    // between them.
    for (int finger = 0; finger < 4; ++finger)
        hand.BevelledBox({-0.014f, -0.048f + 0.032f * finger, 0.035f}, {0.125f, 0.033f, 0.075f}, 0.009f);
    hand.Frame({-0.04f, 0.062f, -0.005f}, Euler(-8, -22, 0)).BevelledBox({}, {0.044f, 0.04f, 0.095f}, 0.012f);
    return hand.Build();
}

/// Where in its cycle a run is, and how much of it shows.
struct Stride {
    void Advance(float distance, bool running) {
        const float delta = Time::Delta();
        // At 60 frames a second the cap is 19 / 60, about 0.32 radians, reached when a frame
        // covers some 0.15 units. Wrapping at a full turn keeps the phase small, and so precise,
        // on a long run.
        phase = std::fmod(phase + std::min(distance * radiansPerUnit, fastestCycle * delta), glm::two_pi<float>());
        // Closes a sixth of the gap to 1 or 0 in a frame at 60 a second. Without the limit of 1 a
        // long frame would overshoot.
        weight += (running - weight) * std::min(10 * delta, 1.f);
    }

    float Swing() const { return std::sin(phase) * weight; }
    // Highest when Swing passes through zero, as the legs pass each other, and so twice in a
    // cycle.
    float Bounce() const { return std::abs(std::cos(phase)) * weight; }
    // Fades out as the run fades in; one breath takes about 2.9 seconds.
    float Breath() const { return static_cast<float>(std::sin(Time::Now() * 2.2)) * (1 - weight); }

    float phase = 0, weight = 0;
};

/// Stands and breathes, or runs in step with the ground it covers.
class RunnerAnimator : public Animator {
public:
    explicit RunnerAnimator(JointedRenderer& body) : body(body) {}

    void LateUpdate() override {
        // The division undoes the factor that "speed" carries and leaves the distance of this
        // frame, which is what Advance expects.
        stride.Advance(GetFloat("speed") / 7.5f, GetBool("isRunning"));
        const float swing = stride.Swing(), breath = stride.Breath(), lean = 9 * stride.weight;
        auto& parts = body->parts;
        parts[Torso].rotation = Euler(0, 9 * swing, 0);
        // The whole body is tilted by lean further down, so the head takes it back and keeps
        // looking level.
        parts[Head].rotation = Euler(1.5f * breath - lean, -3 * swing, 0);
        // Each arm swings against the leg on its own side. The constant 6 degrees hold the arms
        // off the body, and a breath widens that a little.
        parts[LeftArm].rotation = Euler(-62 * swing, 0, -6 - 2 * breath);
        parts[RightArm].rotation = Euler(62 * swing, 0, 6 + 2 * breath);
        parts[LeftLeg].rotation = Euler(50 * swing, 0, 0);
        parts[RightLeg].rotation = Euler(-50 * swing, 0, 0);
        // Half the weight is taken off so that the bounce is centred: at a full run the offset
        // goes from -0.04 to 0.04, and at a stand it is 0.
        body->offset.y = 0.08f * (stride.Bounce() - stride.weight / 2);
        body->Owner().SetLocalRotation(Euler(lean, 0, 0));
    }

private:
    Ref<JointedRenderer> body;
    Stride stride;
};

/// Pumps the arm while the camera travels, and lets it trail behind a rise or a fall.
class HandSwing : public Component {
public:
    // Taken afresh whenever the hand is enabled, or the way from an outdated position would count
    // as travel in the first frame.
    void OnEnable() override { lastEye = Owner().Parent()->DrawnPosition(); }

    void LateUpdate() override {
        // The exchange stores this frame's eye and gives back the last one, so it must happen once
        // a frame. The hand needs a parent to follow.
        const Vec3 eye = Owner().Parent()->DrawnPosition(), moved = eye - std::exchange(lastEye, eye);
        // The lower limit is there because the rise is divided by delta below. Height is left out
        // of the distance, so a jump on the spot does not pump the arm.
        const float delta = std::max(Time::Delta(), 1e-4f), distance = glm::length(Vec2(moved.x, moved.z));
        // Distance above delta means faster than one unit a second, which counts as running.
        stride.Advance(distance * 0.7f, distance > delta);
        // A rise pushes the hand down: at 4 units a second the target is -0.02, and from 8 on it
        // stays at -0.04. The lag eases toward that, and so also back to 0.
        lag += (std::clamp(-moved.y / delta * 0.005f, -0.04f, 0.04f) - lag) * std::min(8 * delta, 1.f);

        const float swing = stride.Swing();
        Owner().SetLocalPosition(
            {0.5f - 0.015f * swing, -0.37f + 0.022f * swing + 0.004f * stride.Breath() + lag, 0.88f + 0.05f * swing});
        Owner().SetLocalRotation(Euler(-24 - 6 * swing, -10, 8));
    }

private:
    Vec3 lastEye;
    Stride stride;
    float lag = 0;
};

}  // namespace

// Filled at the first call and returned as it is after that. The order of the names is the order
// of the list.
const std::vector<SharedMaterial>& RunnerSkins() {
    static ProcessWide<std::vector<SharedMaterial>> skins;
    if (skins->empty())
        for (const std::string name :
             {"dash", "nova", "robot", "ninja", "frog", "astronaut", "tiger", "panda", "berry", "pirate"})
            skins->push_back(
                Material::Make({.texture = Texture::Load("skins/" + name + ".svg"), .atlasTiles = patchesAcross}));
    return *skins;
}

Figure BuildFigure(Object& parent, float feet) {
    // Made with the first figure and shared by those that follow.
    static const std::vector<JointedRenderer::Part> parts = MakeParts();
    Object& model = parent.AddChild("Model");
    model.SetLocalPosition({0, feet, 0});
    auto& body = model.Add<JointedRenderer>(parts, Bounds{{-0.5f, 0, -0.5f}, {0.5f, Figure::height, 0.5f}},
                                            RunnerSkins().front());
    return {model, body, model.Add<RunnerAnimator>(body)};
}

Figure BuildOwnFigure(Object& parent, float feet) {
    const Figure figure = BuildFigure(parent, feet);
    // A little behind the eye, so that the chest never hides the edge that he is about to jump from.
    figure.model.SetLocalPosition({0, feet, -0.33f});
    // The camera is in the head, and has a hand of its own.
    auto& parts = figure.model.Require<JointedRenderer>().parts;
    // The meshes are emptied rather than the parts removed, because RunnerAnimator still turns
    // these limbs by their index.
    for (const Limb limb : {Head, LeftArm, RightArm}) parts[limb].mesh = {};
    return figure;
}

FigureTag BuildFigureTag(Object& parent, float feet) {
    Object& group = parent.AddChild("Tag");
    group.SetLocalPosition({0, feet + Figure::height + 0.24f, 0});
    const auto child = [&](const char* name, Vec3 position) -> Object& {
        Object& object = group.AddChild(name);
        object.SetLocalPosition(position);
        return object;
    };
    return {group, child("Nick", {}).Add<WorldLabel>("", Theme::Resized(Theme::hud, 40), 0.24f),
            child("Level", {0, 0.42f, -0.01f}).Add<WorldLabel>("", TextStyle{.size = 36, .weight = 900}, 0.19f),
            child("Badge", {0, 0.42f, 0}).Add<SpriteRenderer>(Sprite(), Vec2(0.52f))};
}

// The hand must stay a child of the camera, whose movement HandSwing reads. That component also
// sets the local position and rotation in each LateUpdate, so values set here would be
// overwritten.
MeshRenderer& BuildHand(Object& camera) {
    static const SharedMesh mesh = MakeHand();
    Object& hand = camera.AddChild("Hand");
    hand.Add<HandSwing>();
    auto& renderer = hand.Add<MeshRenderer>(mesh, RunnerSkins().front());
    renderer.held = true;
    return renderer;
}
