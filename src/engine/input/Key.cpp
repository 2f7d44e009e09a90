#include "engine/input/Key.h"

#include <array>

std::string KeyName(Key key) {
    const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    constexpr std::array named{"Space", "Enter", "Esc", "Tab", "⌫",     "Del", "Home", "End",
                               "←",     "→",     "↑",   "↓",   "Shift", "LMB", "RMB"};
    static_assert(named.size() == static_cast<int>(Key::Count) - static_cast<int>(Key::Space));

    if (key == Key::None || key == Key::Count) return "";
    if (key <= Key::Z) return {static_cast<char>('A' + after(Key::A))};
    if (key <= Key::Digit9) return std::to_string(after(Key::Digit0));
    return named[after(Key::Space)];
}
