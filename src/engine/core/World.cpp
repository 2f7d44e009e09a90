/*
 * Takes components through creation, enabling, the handlers of each frame and destruction. Adopt
 * numbers objects and components from one counter; Refresh compares a component's switches with
 * its state, calls the handlers that are due and has Enlist or Delist update the rosters that the
 * Run methods walk. Destroyed objects and components go to the graveyard, which RunDestruction
 * empties once both doomed lists are empty.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

World& World::Get() {
    static ProcessWide<World> world;
    return *world;
}

void World::Assemble(const std::function<void()>& build) {
    if (assembling) return build();

    const auto wake = [this] {
        // Cleared first, or Refresh would put the components back into `unwoken` instead of waking
        // them.
        assembling = false;
        // A handler may assemble more, which fills `unwoken` afresh; its storage comes back for the next assembly.
        std::vector<Component*> waking = std::exchange(unwoken, {});
        for (Component* component : waking) Refresh(*component);
        if (unwoken.empty()) {
            waking.clear();
            unwoken.swap(waking);
        }
    };
    assembling = true;
    try {
        build();
    } catch (...) {
        wake();
        throw;
    }
    wake();
}

Object& World::Adopt(std::unique_ptr<Object> object) {
    const std::uint64_t serial = object->serial = nextSerial++;
    Object& adopted = *object;
    objects.Add(serial, std::move(object));
    return adopted;
}

void World::Adopt(Component& component) {
    component.serial = nextSerial++;
    if (auto* peers = PeersOf(typeid(component))) peers->Add(component.serial, &component);
    Refresh(component);
}

Roster<Component*>* World::PeersOf(const std::type_info& type) {
    // One type may have more than one record across libraries; they all lead to the roster of its name.
    const auto [record, fresh] = byTypeRecord.try_emplace(&type, nullptr);
    if (fresh)
        if (const auto found = byType.find(type); found != byType.end()) record->second = &found->second;
    return record->second;
}

const Roster<Component*>& World::OfType(const std::type_info& type) {
    if (const auto* peers = PeersOf(type)) return *peers;

    std::vector<Component*> found;
    for (const auto& [serial, object] : objects)
        for (const auto& component : object->components)
            if (std::type_index(typeid(*component)) == std::type_index(type)) found.push_back(component.get());
    // The walk groups components by object, not by age. If object 2 gets component 3 before object
    // 1 gets component 4, the walk may find 4 first; sorting restores 3, 4.
    std::ranges::sort(found, {}, &Component::serial);
    Roster<Component*>& peers = byType[type];
    for (Component* component : found) peers.Add(component->serial, component);
    byTypeRecord.clear();  // Some of its records were noted as having none.
    return peers;
}

void World::Retag(Object& object, const std::string& tag) {
    // Needs `object.tag` to hold the old tag still, since that names the roster to leave.
    if (!object.tag.empty()) byTag[object.tag].Take(object.serial);
    if (tag.empty() || object.IsDestroyed()) return;
    byTag[tag].Add(object.serial, &object);
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& [serial, object] : objects)
        if (!object->parent) roots.push_back(object);
    return roots;
}

void World::Refresh(Component& component) {
    const Object& object = *component.owner;
    if (component.IsDestroyed()) return;
    // A component already running passes even during assembly, so switching it off takes effect at
    // once. The others wait in `unwoken`.
    if (assembling && !component.running) {
        if (object.activeInHierarchy) unwoken.push_back(&component);
        return;
    }

    if (object.activeInHierarchy && !component.created) {
        component.created = true;
        Guarded([&] { component.OnCreate(); });
    }

    const bool shouldRun = object.activeInHierarchy && component.enabled && !component.IsDestroyed();
    if (component.running != shouldRun) {
        // Set before the handler runs, so that a Refresh reached from inside OnEnable or OnDisable
        // compares with the new state and does not call the same handler again.
        component.running = shouldRun;
        shouldRun ? Enlist(component) : Delist(component);
        Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
    }
    if (!object.activeInHierarchy) component.StopRoutines();
}

void World::Enlist(Component& component) {
    const auto join = [&](Roster<Component*>& roster) { roster.Add(component.serial, &component); };
    // Until it is started, a component with a Start joins `starting` alone, which keeps its
    // updates from coming first. RunStarts enlists it again with `started` set, and later enabling
    // goes straight to the update rosters.
    if (component.hooks.start && !component.started) return void(join(starting));
    if (component.hooks.fixedUpdate) join(fixedUpdating);
    if (component.hooks.update) join(updating);
    if (component.hooks.lateUpdate) join(lateUpdating);
}

void World::Delist(Component& component) {
    for (auto* roster : {&starting, &fixedUpdating, &updating, &lateUpdating}) roster->Take(component.serial);
}

void World::RunStarts() {
    while (!starting.empty()) {
        Component& component = *starting.TakeFirst();
        component.started = true;
        // Comes before Start, so that if Start disables the component, Delist can take it out
        // again. Enlisting afterwards would put a disabled component back.
        Enlist(component);
        Guarded([&] { component.Start(); });
    }
}

void World::RunEach(const Roster<Component*>& roster, void (Component::*handler)()) {
    // Held by serial, since a handler may change the roster.
    std::uint64_t serial = 0;
    std::size_t place = 0;
    // With serials 3, 5 and 8, if the handler of 3 removes 5, the search after 3 goes on to 8.
    while (const auto* next = roster.After(serial, place)) {
        serial = next->serial;
        Guarded([&, component = next->item] { (component->*handler)(); });
    }
}

void World::RunDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // The list is swapped out before it is walked, as a handler may doom more; those land in
        // the emptied member and get another round of the outer loop.
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const auto& object : std::exchange(doomedObjects, {}))
            if (object) DestroyNow(*object);
    }
    graveyard.clear();
}

void World::Clear(bool keptToo) {
    // In rounds, since a last handler may itself make an object.
    for (bool again = true; again;) {
        std::vector<Object*> leaving = Roots();
        std::erase_if(leaving, [&](const Object* root) { return root->kept && !keptToo; });
        // Everything is disabled before anything is destroyed, so that OnDisable can still reach its neighbours.
        for (Object* root : leaving) root->SetActive(false);
        for (Object* root : leaving) DestroyNow(*root);
        again = !leaving.empty();
    }
    RunDestruction();
}

void World::DestroyNow(Object& object) {
    if (object.dying) return;
    object.dying = object.doomed = true;
    object.UpdateActivity();
    DestroyTree(object);
}

void World::DestroyTree(Object& object) {
    object.dying = true;
    while (!object.components.empty()) DestroyNow(*object.components.back());
    while (!object.Children().empty()) DestroyTree(*object.Children().back());
    // A handler called in the loops above may destroy an ancestor, whose own walk then finishes
    // this object before control returns here.
    if (object.IsDestroyed()) return;

    if (Object* parent = std::exchange(object.parent, nullptr)) {
        auto& siblings = parent->rare->children;  // Searched from the back, where a whole tree is taken apart.
        // `base()` points one past the element found: for the last of three siblings it is
        // position 3, and less 1 gives index 2.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    }
    Retag(object, "");
    object.MarkDestroyed();
    graveyard.push_back(objects.Take(object.serial));
}

void World::DestroyNow(Component& component) {
    auto& siblings = component.owner->components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    if (slot == siblings.end()) return;
    // Moved out before any handler runs, so that a nested call for this component finds no slot
    // and returns.
    graveyard.push_back(std::move(*slot));
    siblings.erase(slot);
    if (auto* peers = PeersOf(typeid(component))) peers->Take(component.serial);

    component.SetEnabled(false);
    if (component.created) Guarded([&] { component.OnDestroy(); });
    // From here on Refresh ignores the component, so whatever its handlers enlisted or began is
    // removed below for good.
    component.MarkDestroyed();
    Delist(component);
    component.StopRoutines();
    component.CancelTimers();
}
