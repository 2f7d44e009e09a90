#pragma once

#include <functional>
#include <memory>

#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"

/// Shared data of which the application has one, loaded on first use and never written back to storage.
class StateAsset : public Referable {
public:
    /// Runs once, after the shipped values are in place.
    virtual void OnEnable() {}
};

/// Refers to the one asset of a class; there is nothing to wire up.
///
///     Asset<Settings> settings;             // a component's field
///     static constexpr Asset<Settings> i{};  // the class's own static instance
template <class T>
class Asset {
public:
    /// Sets the values that the asset is shipped with. Scene data calls this before the first scene.
    static void Ship(std::function<void(T&)> fill) { Slot().fill = std::move(fill); }

    static T& Load() {
        Storage& slot = Slot();
        if (!slot.asset) {
            slot.asset = std::make_unique<T>();
            if (slot.fill) slot.fill(*slot.asset);
            static_cast<StateAsset&>(*slot.asset).OnEnable();
        }
        return *slot.asset;
    }

    T& operator*() const { return Load(); }
    T* operator->() const { return &Load(); }

private:
    struct Storage {
        std::function<void(T&)> fill;
        std::unique_ptr<T> asset;
    };

    static Storage& Slot() {
        static ProcessWide<Storage> storage;
        return *storage;
    }
};
