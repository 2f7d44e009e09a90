#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

struct Touch {
    std::int64_t finger;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Movement since the last frame.
};

/// This frame's input, less what the widgets took.
namespace Input {

bool KeyDown(Key key);  ///< It went down in this frame.
bool KeyUp(Key key);
bool KeyHeld(Key key);

/// Mouse buttons count, also while they hold down a widget.
bool AnyKeyHeld();

/// In the order they began. The captured mouse, when it moves, comes last as a touch on the right half.
const std::vector<Touch>& Touches();

/// Whether a real finger has touched the screen since the application started.
bool TouchSeen();

// The engine's own.
void BeginFrame();
void Apply(const InputEvent& event, bool takenByWidget);
void ReleaseKeys();

}  // namespace Input

/// A locked cursor is hidden and its motion turns the view.
namespace Cursor {

void Lock();
void Unlock();

/// Whether the wish is in force: not while a window that needs the pointer is open, or the game lacks the focus.
bool IsCaptured();

/// The engine's own.
void Settle(bool pointerNeeded);

}  // namespace Cursor
