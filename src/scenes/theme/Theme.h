#pragma once

#include "engine/render/TextLayout.h"

/// The look that every screen shares. Lengths are in canvas units.
namespace Theme {

// Palette
inline constexpr Color skyTop = Color::Hex(0x2F8FF0);
inline constexpr Color skyBottom = Color::Hex(0xBDE9FF);
inline constexpr Color ink = Color::Hex(0x141B45);      ///< Outlines, and text on light colours.
inline constexpr Color panel = Color::Hex(0x232E6E);    ///< Cards and dialogs.
inline constexpr Color well = Color::Hex(0x161E4F);     ///< Fields and lists, sunk into a panel.
inline constexpr Color raised = Color::Hex(0x3D4FAE);   ///< Ordinary buttons.
inline constexpr Color primary = Color::Hex(0xFFC233);  ///< The one thing to press next.
inline constexpr Color accent = Color::Hex(0x35C8F5);
inline constexpr Color good = Color::Hex(0x2FBF63);
inline constexpr Color danger = Color::Hex(0xF04E5E);
inline constexpr Color white = Color::Hex(0xFFFFFF);
inline constexpr Color muted = Color::Hex(0xB4BFF0);
inline constexpr Color glass = ink.WithAlpha(0.6f);   ///< Behind what floats over the 3D view.
inline constexpr Color scrim = ink.WithAlpha(0.55f);  ///< Dims the screen behind a dialog.

// Type
inline constexpr TextStyle title{.size = 34, .weight = 800, .align = Align::Center};
inline constexpr TextStyle heading{.size = 24, .weight = 800};
inline constexpr TextStyle body{.size = 20};
inline constexpr TextStyle caption{.size = 16, .color = muted};
inline constexpr TextStyle button{.size = 21, .weight = 800, .align = Align::Center};
inline constexpr TextStyle hud{
    .size = 26, .weight = 800, .align = Align::Center, .outline = ink};  ///< On any backdrop.

constexpr TextStyle Tinted(TextStyle style, Color color) { return style.color = color, style; }
constexpr TextStyle Aligned(TextStyle style, Align align) { return style.align = align, style; }
constexpr TextStyle Resized(TextStyle style, float size) { return style.size = size, style; }
constexpr TextStyle Rich(TextStyle style) { return style.rich = true, style; }

// Spacing and shape
inline constexpr float gap = 14;
inline constexpr float margin = 24;  ///< From the screen's edge.
inline constexpr float padding = 28;
inline constexpr float radius = 14;
inline constexpr float cardRadius = 22;
inline constexpr float controlHeight = 56;  ///< Large enough for a thumb.

// Canvas orders, back to front
namespace Order {
inline constexpr int hud = 0;
inline constexpr int windows = 10;
inline constexpr int dialogs = 20;
inline constexpr int loading = 30;
inline constexpr int system = 40;  ///< Ads, notices and the console.
}  // namespace Order

}  // namespace Theme
