/*
 * Keeps parameters in a list searched by name: the first SetFloat of a name appends it, later ones
 * overwrite.
 */
#include "engine/render/Animator.h"

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [known, stored] : parameters)
        if (known == name) return void(stored = value);
    parameters.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [known, stored] : parameters)
        if (known == name) return stored;
    return 0;
}
