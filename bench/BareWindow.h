#pragma once

/// The colour that the bare window clears to, which nothing else on the screen has.
namespace BareWindow {
inline constexpr int red = 201, green = 37, blue = 163;
}  // namespace BareWindow
