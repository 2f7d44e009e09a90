#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CompactList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SharedName.h"

/// A named node of the scene, with a pose, children and components. The world owns it.
class Object final : public Referable {
    // First, where they share a word with Referable's.
    bool active = true;
    bool activeInHierarchy = true;
    bool kept = false;
    bool doomed = false;
    bool dying = false;  ///< Its last handlers are running.

public:
    using Builder = std::function<void(Object&)>;

    static Object& Create(std::string name, Object* parent = nullptr);

    /// An object that never runs and remembers `build`, so that `Copy` can run it again. What `build` captures must
    /// last as long as the template.
    static Object& Template(std::string name, Object* parent, Builder build);

    /// A new object made by this template's function. It takes the template's name and its own active state.
    Object& Copy(Object* parent = nullptr) const;
    Object& Copy(Vec3 position, Quat rotation = {}, Object* parent = nullptr) const;

    std::string name;
    SharedName layer = DefaultLayer();

    const std::string& Tag() const { return tag; }
    void SetTag(SharedName newTag);

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::HooksOf<T>()));
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        throw std::logic_error("'" + name + "' lacks a component that it needs");
    }

    /// Every T on this object and below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetInTree() const {
        std::vector<T*> found;
        VisitComponents([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    /// The nearest T on this object or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    // Hierarchy

    Object& AddChild(std::string childName) { return Create(std::move(childName), this); }
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const;

    /// Keeps the world pose.
    void SetParent(Object* newParent);
    void SetSiblingIndex(std::size_t index);

    /// The first object of that name below this one, nearer ones first, or null.
    Object* Find(std::string_view descendantName) const;
    /// As Find, but throws when there is none.
    Object& Child(std::string_view descendantName) const;

    // Life

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool activate);

    /// Whether this is a template or a part of one.
    bool IsTemplate() const { return IsTemplateRoot() || (parent && parent->IsTemplate()); }

    /// For an object without a parent.
    void KeepAcrossScenes() { kept = true; }

    /// Destroys the object and its children before the frame is drawn. Searches skip them from now on.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyNow();
    bool IsAboutToBeDestroyed() const { return doomed || (parent && parent->IsAboutToBeDestroyed()); }

    // Pose

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 ToWorld(Vec3 point) const { return Position() + Rotation() * (Scale() * point); }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(Rotation()) * (point - Position()) / Scale(); }

    /// SetPosition for motion within a fixed step: frames drawn before the next step show the object on its way
    /// there. Any other write of the position is a teleport.
    void StepTo(Vec3 position);
    /// Where the object is drawn in this frame.
    Vec3 DrawnPosition() const;
    Mat4 DrawnMatrix() const;

private:
    friend class World;

    struct Pose {
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
    };

    Object() = default;

    Component& Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    Object& CopyPlaced(Object* copyParent, const Builder& place) const;
    void Link(Object* newParent);
    void UpdateActivity();
    void FlagActivity(std::vector<Component*>& affected);
    void UpdateWorldPose();

    static SharedName DefaultLayer();

    /// What few objects have: kept apart, since a map's many blocks have none of it.
    struct Rare {
        std::vector<Object*> children;
        Builder build;   ///< A template's.
        Vec3 stride{0};  ///< How far StepTo moved the object in the fixed step numbered `strideStep`.
        std::int64_t strideStep = -1;
    };

    static_assert(sizeof(std::unique_ptr<Rare>) == sizeof(void*));
    Rare& MakeRare();
    /// A root's is its own pose. One that is taken from its parent as it is destroyed keeps where it was.
    const Pose& WorldPose() const { return placed ? *placed : local; }
    bool IsTemplateRoot() const { return rare && rare->build; }

    std::uint64_t serial = 0;
    SharedName tag;
    Object* parent = nullptr;
    CompactList<std::unique_ptr<Component>> components;
    std::unique_ptr<Rare> rare;

    Pose local;
    std::unique_ptr<Pose> placed;  ///< The world pose of an object below another, which most blocks are not.
};
