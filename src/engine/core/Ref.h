#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

/// Something that a Ref can point at. Like all the game's logic, Refs are made, and referables go, on the main
/// thread only: the tokens aside have no lock, which would double the cost of a Ref. Debug builds check it.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() {
        if (referred) Forget();
    }

    /// True from the moment of destruction, which comes before the memory is freed.
    bool IsDestroyed() const { return destroyed; }

    /// Expires on destruction.
    std::weak_ptr<void> Lifetime() const;

protected:
    void MarkDestroyed() {
        destroyed = true;
        if (referred) Forget();
    }

private:
    /// Lets the token go, which expires every Ref to this.
    void Forget() const;

    // The token that Refs watch is kept aside, made by the first Ref: most objects and components are never referred
    // to, and there may be a few hundred thousand of them. The small fields of derived classes fill the room after
    // these two.
    bool destroyed = false;
    mutable bool referred = false;  ///< Has a token aside.
};

struct MissingReference : std::logic_error {
    MissingReference() : std::logic_error("A reference is unset, or its target has been destroyed") {}
};

/// A checked handle: once its target is destroyed it tests as absent, and using it throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U* pointer)
        : target(pointer), lifetime(pointer ? pointer->Lifetime() : std::weak_ptr<void>()) {}

    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U& referent) : Ref(&referent) {}

    /// Null when absent.
    T* Get() const { return lifetime.expired() ? nullptr : target; }

    T& operator*() const {
        if (lifetime.expired()) throw MissingReference();
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return !lifetime.expired(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<void> lifetime;
};
