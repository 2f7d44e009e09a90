#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

class Object;

/// A piece of behaviour on an Object. Override the handlers you need; the others cost nothing.
class Component : public Referable {
public:
    /// Once, as soon as the object is active. Scenes and templates are fully built and wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, some time after the first OnEnable and before the first update, in order of creation.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// While enabled: the object's world pose has changed.
    virtual void OnMoved() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}

    /// Not yet available in the constructor.
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Shows or hides the whole object.
    void SetActive(bool active);

    /// Removes this component, and not its object, before the frame is drawn.
    void Destroy();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or the component destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();

    // Timers keep firing while the object is inactive, and die with the component.
    void After(double seconds, std::function<void()> call) { AddTimer({}, seconds, {}, std::move(call)); }

    template <class T>
    void After(double seconds, void (T::*method)()) {
        AddTimer(MethodKey(method), seconds, {}, Call(method));
    }

    template <class T>
    void Repeat(double firstAfter, double period, void (T::*method)()) {
        AddTimer(MethodKey(method), firstAfter, period, Call(method));
    }

    template <class T>
    void CancelTimers(void (T::*method)()) {
        CancelTimers(MethodKey(method));
    }
    void CancelTimers(std::optional<MethodKey> key = {});

private:
    friend class Object;
    friend class World;

    /// Which of the optional handlers the class overrides.
    struct Hooks {
        bool start : 1, fixedUpdate : 1, update : 1, lateUpdate : 1, moved : 1;
    };

    /// A handler that T declares where this class cannot see it counts as its own too.
    template <class T>
    static constexpr Hooks HooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool start = !requires { requires std::same_as<decltype(&T::Start), Inherited>; };
        constexpr bool fixedUpdate = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
        constexpr bool update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        constexpr bool lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        constexpr bool moved = !requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; };
        return {start, fixedUpdate, update, lateUpdate, moved};
    }

    template <class T>
    std::function<void()> Call(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }

    void AddTimer(MethodKey key, double delay, std::optional<double> period, std::function<void()> call);

    // The flags come first, packed into the room after Referable's: a map's block has three components.
    Hooks hooks{};
    bool enabled : 1 = true;
    bool created : 1 = false;
    bool running : 1 = false;
    bool started : 1 = false;
    bool scheduled : 1 = false;  ///< Has ever had a timer or a routine; spares the others a search when they go.
    Object* owner = nullptr;
    std::uint64_t serial = 0;
};

// A map's block has three components, each an allocation of this size and of its own fields.
static_assert(sizeof(Component) == 32);
