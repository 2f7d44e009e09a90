#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

/// The named parameters through which the rules steer an animation. A subclass turns them into poses.
/// One that was never set reads as false, or 0.
class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);

    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> parameters;
};
