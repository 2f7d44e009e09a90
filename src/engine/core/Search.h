#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

// Searches list in order of creation, and skip templates and objects that are about to be destroyed.

enum class Among { Active, All };

inline bool IsFindable(const Object& object, Among among) {
    return (among == Among::All ? !object.IsTemplate() : object.IsActiveInHierarchy()) &&
           !object.IsAboutToBeDestroyed();
}

/// The components whose class is exactly T.
template <class T>
std::vector<T*> FindAll(Among among = Among::Active) {
    std::vector<T*> found;
    for (const auto& [serial, component] : World::Get().OfType(typeid(T)))
        if (IsFindable(component->Owner(), among)) found.push_back(static_cast<T*>(component));
    return found;
}

/// Null when there is none.
template <class T>
T* FindFirst(Among among = Among::Active) {
    for (const auto& [serial, component] : World::Get().OfType(typeid(T)))
        if (IsFindable(component->Owner(), among)) return static_cast<T*>(component);
    return nullptr;
}

std::vector<Object*> FindAllWithTag(const std::string& tag);
Object* FindWithTag(const std::string& tag);

/// Walks the whole scene: for tools and tests, not for every frame.
std::vector<Object*> FindAllNamed(std::string_view name, Among among = Among::Active);
