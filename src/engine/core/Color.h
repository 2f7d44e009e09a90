/*
 * A colour of four floats, with constexpr helpers that build it from bytes or hex and blend or
 * tint it. Results are not clamped.
 */
#pragma once

#include <cstdint>

/// Channels from 0 to 1, as the screen shows them. The default is white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // 0xFF8000 splits into 255, 128 and 0.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // The target has this colour's own alpha, so opacity stays: a channel of 0.5 at t = 0.2
    // becomes 0.6.
    constexpr Color Lighter(float t) const { return Mixed({1, 1, 1, a}, t); }
    constexpr Color Darker(float t) const { return Mixed({0, 0, 0, a}, t); }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};
