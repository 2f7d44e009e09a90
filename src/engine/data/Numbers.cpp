/*
 * Trims text, parses it with std::from_chars, and gives nothing unless the whole text was one
 * finite number.
 */
#include "engine/data/Numbers.h"

#include <charconv>

#include "engine/data/Strings.h"

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = Strings::Trimmed(text);
    text = trimmed;
    // std::from_chars takes no plus sign. "+-5" keeps its plus and is therefore refused, not read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
