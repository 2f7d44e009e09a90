/*
 * Builds objects, directly or by running a template's function again, and keeps pose and activity
 * consistent down the tree. An object below another stores its world pose beside its local one, so
 * the pose setters end in a local write, and a changed value goes down the subtree through
 * UpdateWorldPose. Activity is settled for the whole subtree first, and then the world refreshes
 * the components affected. StepTo records how far an object moved, which DrawnPosition uses to
 * trail behind it between fixed steps.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

/// Carries the timer of DestroyAfter.
struct Fuse : Component {};

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = World::Get().Adopt(std::unique_ptr<Object>(new Object));
    object.name = std::move(name);
    if (parent) {
        object.Link(parent);
        // Set directly rather than through UpdateActivity: the object has no components or
        // children yet that would need to hear of it.
        object.activeInHierarchy = parent->activeInHierarchy;
        *object.placed = parent->WorldPose();
    }
    return object;
}

Object& Object::Template(std::string name, Object* parent, Builder build) {
    Object& object = Create(std::move(name), parent);
    object.MakeRare().build = std::move(build);
    // Before the build, because Create copies this flag from parent to child: what the function
    // adds below the template is then inactive from the start.
    object.activeInHierarchy = false;
    object.rare->build(object);
    return object;
}

Object& Object::Copy(Object* copyParent) const {
    return CopyPlaced(copyParent, [](Object&) {});
}

Object& Object::Copy(Vec3 position, Quat rotation, Object* copyParent) const {
    return CopyPlaced(copyParent, [&](Object& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Object& Object::CopyPlaced(Object* copyParent, const Builder& place) const {
    if (!IsTemplateRoot()) throw std::logic_error("'" + name + "' is not a template");
    Object& copy = Create(name, copyParent);
    const auto build = [&] {
        rare->build(copy);
        place(copy);
        // Last, so that the copy is built and placed by then. The template's own `active` flag is
        // used, since its activeInHierarchy is false.
        copy.SetActive(active);
    };
    World::Get().Assemble(std::ref(build));  // Held by reference, so that a copy allocates nothing for it.
    return copy;
}

const std::vector<Object*>& Object::Children() const {
    static const std::vector<Object*> none;
    return rare ? rare->children : none;
}

Object::Rare& Object::MakeRare() {
    if (!rare) rare = std::make_unique<Rare>();
    return *rare;
}

void Object::SetTag(SharedName newTag) {
    // Before the assignment, while the object still carries its old tag.
    World::Get().Retag(*this, newTag);
    tag = newTag;
}

SharedName Object::DefaultLayer() {
    static const SharedName layer("Default");
    return layer;
}

Component& Object::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
    if (IsDestroyed()) throw MissingReference();
    component->owner = this;
    component->hooks = hooks;
    if (components.empty()) components.reserve(3);  // As many as the allocator gives room for anyway.
    Component& attached = *components.emplace_back(std::move(component));
    World::Get().Adopt(attached);
    return attached;
}

void Object::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const Object* child : Children()) child->VisitComponents(visit);
}

// Changes only the links and whether a world pose is stored; the caller must fill in the poses. An
// object with a parent is in that parent's children, so the parent's `rare` exists.
void Object::Link(Object* newParent) {
    if (parent) std::erase(parent->rare->children, this);
    parent = newParent;
    if (!parent) return placed.reset();
    parent->MakeRare().children.push_back(this);
    if (!placed) placed = std::make_unique<Pose>();
}

void Object::SetParent(Object* newParent) {
    if (newParent == parent || IsDestroyed()) return;
    // Starts at the new parent itself, so an object is refused as its own parent as well as below
    // a descendant. Nothing has been changed when this throws.
    for (const Object* above = newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error("'" + name + "' cannot be put below itself");
        if (above->dying) throw MissingReference();
    }

    // A copy, taken before Link, which frees the stored world pose when the new parent is null.
    const Pose world = WorldPose();
    Link(newParent);
    local = world;
    if (parent) {
        *placed = world;
        local.position = parent->ToLocal(world.position);
        local.rotation = glm::conjugate(parent->Rotation()) * world.rotation;
        // A world scale of 6 below a parent of scale 2 becomes a local 3. The children need no
        // update, as the world pose stays the same.
        local.scale = world.scale / parent->Scale();
    }
    UpdateActivity();
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    auto& siblings = parent->rare->children;
    // Removed before the index is clamped: of three siblings, an index of 5 becomes 2, the last
    // place.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

Object* Object::Find(std::string_view descendantName) const {
    std::vector<Object*> queue = Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Refers to the object and not to its slot in the queue, which the insertion below may
        // reallocate.
        const Object& candidate = *queue[i];
        if (candidate.name == descendantName) return queue[i];
        queue.insert(queue.end(), candidate.Children().begin(), candidate.Children().end());
    }
    return nullptr;
}

Object& Object::Child(std::string_view descendantName) const {
    if (Object* found = Find(descendantName)) return *found;
    throw std::logic_error(fmt::format("'{}' has no child '{}'", name, descendantName));
}

void Object::SetActive(bool activate) {
    active = activate;
    UpdateActivity();
}

void Object::UpdateActivity() {
    // All flags first, so that every handler sees the hierarchy as it ends up.
    std::vector<Component*> affected;
    FlagActivity(affected);
    for (Component* component : affected) World::Get().Refresh(*component);
}

void Object::FlagActivity(std::vector<Component*>& affected) {
    const bool now = active && !IsTemplateRoot() && !dying && (!parent || parent->activeInHierarchy);
    // Children depend on this object only through activeInHierarchy, so if that stays the same the
    // subtree is already right. Hiding a child of a hidden parent ends here.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child : Children()) child->FlagActivity(affected);
}

void Object::Destroy() {
    // Only the first call reaches the world; later ones find `doomed` set.
    if (!std::exchange(doomed, true)) World::Get().DestroyLater(*this);
}

void Object::DestroyAfter(double seconds) {
    // The captured `this` is good for as long as the timer runs, since the timer dies with the
    // Fuse and the object owns that.
    Add<Fuse>().After(seconds, [this] { Destroy(); });
}

void Object::DestroyNow() { World::Get().DestroyNow(*this); }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * Normalized(rotation) : rotation);
}

void Object::SetLocalPosition(Vec3 position) {
    if (!IsFinite(position)) throw std::invalid_argument("'" + name + "' was given a position that is not a number");
    // Even a write of the same position ends the stride, though it moves nothing and calls no
    // OnMoved.
    if (rare) rare->strideStep = -1;
    if (std::exchange(local.position, position) != position) UpdateWorldPose();
}

void Object::SetLocalRotation(Quat rotation) {
    rotation = Normalized(rotation);
    if (std::exchange(local.rotation, rotation) != rotation) UpdateWorldPose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) UpdateWorldPose();
}

// Relies on the parent's world pose being current, hence the order from the top down.
void Object::UpdateWorldPose() {
    if (parent) {
        const Pose& above = parent->WorldPose();
        *placed = {parent->ToWorld(local.position), above.rotation * local.rotation, above.scale * local.scale};
    }
    // The children are updated after this, so a handler still reads their former world poses.
    for (const auto& component : components)
        if (component->hooks.moved && component->running) component->OnMoved();
    for (Object* child : Children()) child->UpdateWorldPose();
}

void Object::StepTo(Vec3 position) {
    Rare& more = MakeRare();
    // Moves within one fixed step add up: from 0 to 2 and then to 5 gives a stride of 2, then 2 +
    // 5 - 2 = 5.
    const Vec3 sofar = more.strideStep == Time::FixedStepCount() ? more.stride : Vec3(0);
    more.stride = sofar + position - Position();
    SetPosition(position);
    // After SetPosition, which resets it to -1.
    more.strideStep = Time::FixedStepCount();
}

Vec3 Object::DrawnPosition() const {
    Vec3 strides(0);
    const std::int64_t step = Time::FixedStepCount();
    // Parents' strides count too, since their motion carries this object along. With a stride of 4
    // and a blend of 0.25, it is drawn 4 * 0.75 = 3 short of its position.
    for (const Object* each = this; each; each = each->parent)
        if (each->rare && each->rare->strideStep == step) strides += each->rare->stride;
    return Position() - strides * (1 - Time::StepBlend());
}

Mat4 Object::DrawnMatrix() const {
    const Pose& world = WorldPose();
    Mat4 matrix = glm::mat4_cast(world.rotation);
    // Scaling the columns applies the scale before the rotation. Only the position is blended
    // between steps.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world.scale[axis];
    matrix[3] = Vec4(DrawnPosition(), 1);
    return matrix;
}
