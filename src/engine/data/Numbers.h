#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

/// Narrows a number from outside: truncated toward zero and held within T's range. Not-a-number gives 0.
template <class T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

/// A decimal integer with an optional sign and white space around it. Absent if it is none, or does not fit.
std::optional<int> ParseInt(std::string_view text);

/// A finite decimal number with white space around it, or absent.
std::optional<double> ParseDouble(std::string_view text);
