#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Roster.h"
#include "engine/core/Scheduler.h"

/// Owns every object and calls the components' handlers. Game code uses Object, Component and Search.h instead.
class World {
public:
    static World& Get();

    /// Runs `build` and only then wakes the components it made, so that they find themselves fully wired.
    void Assemble(const std::function<void()>& build);

    // The phases of a frame.
    void RunStarts();
    void RunFixedUpdates() { RunEach(fixedUpdating, &Component::FixedUpdate); }
    void RunUpdates() { RunEach(updating, &Component::Update); }
    void RunLateUpdates() { RunEach(lateUpdating, &Component::LateUpdate); }
    void RunDestruction();

    /// Destroys all objects, or all but those kept across scenes.
    void Clear(bool keptToo);

    const Roster<Component*>& OfType(const std::type_info& type);
    const Roster<Object*>& WithTag(const std::string& tag) { return byTag[tag]; }
    std::vector<Object*> Roots() const;
    std::size_t ObjectCount() const { return objects.size(); }

    Scheduler scheduler;

private:
    friend class Component;
    friend class Object;

    Object& Adopt(std::unique_ptr<Object> object);
    void Adopt(Component& component);
    void Retag(Object& object, const std::string& tag);

    /// Brings a component's handlers in line with its own and its object's switches.
    void Refresh(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    static void RunEach(const Roster<Component*>& roster, void (Component::*handler)());
    /// Null for a type that was never searched for.
    Roster<Component*>* PeersOf(const std::type_info& type);

    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(Object& object);
    void DestroyTree(Object& object);
    void DestroyNow(Component& component);

    std::uint64_t nextSerial = 1;
    Roster<std::unique_ptr<Object>> objects;
    /// Only of the types that have been searched for: a type joins at its first search, since most are never
    /// searched, and a map may make a few hundred thousand blocks' renderers and colliders.
    std::unordered_map<std::type_index, Roster<Component*>> byType;
    /// The rosters of byType by the address of the type's record, which is quicker to find than its name; null for
    /// a type that has none.
    std::unordered_map<const std::type_info*, Roster<Component*>*> byTypeRecord;
    std::unordered_map<std::string, Roster<Object*>> byTag;
    /// In order of creation.
    Roster<Component*> starting, fixedUpdating, updating, lateUpdating;

    bool assembling = false;
    std::vector<Component*> unwoken;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed, but not freed until no handler can still be running on them.
    std::vector<std::unique_ptr<Referable>> graveyard;
};
