/*
 * Answers tag searches from the world's tag index, and name searches by walking the tree down from
 * its roots; both filter through IsFindable.
 */
#include "engine/core/Search.h"

namespace {

void CollectNamed(Object& object, std::string_view name, Among among, std::vector<Object*>& found) {
    // Cuts off the whole branch: nothing below an object that fails is looked at, even if it would
    // pass itself.
    if (!IsFindable(object, among)) return;
    if (object.name == name) found.push_back(&object);
    for (Object* child : object.Children()) CollectNamed(*child, name, among, found);
}

}  // namespace

std::vector<Object*> FindAllWithTag(const std::string& tag) {
    std::vector<Object*> found;
    for (const auto& [serial, object] : World::Get().WithTag(tag))
        if (IsFindable(*object, Among::Active)) found.push_back(object);
    return found;
}

Object* FindWithTag(const std::string& tag) {
    for (const auto& [serial, object] : World::Get().WithTag(tag))
        if (IsFindable(*object, Among::Active)) return object;
    return nullptr;
}

std::vector<Object*> FindAllNamed(std::string_view name, Among among) {
    std::vector<Object*> found;
    for (Object* root : World::Get().Roots()) CollectNamed(*root, name, among, found);
    return found;
}
