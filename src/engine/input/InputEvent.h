#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

/// What a window reports. Positions are in pixels from the bottom left.
struct InputEvent {
    enum class Type {
        KeyDown,       ///< key, repeat, control; position for a mouse button
        KeyUp,         ///< key; position for a mouse button
        PointerMove,   ///< position of the free cursor
        CapturedMove,  ///< delta of the captured cursor, scaled to the swipe that it stands for
        Wheel,         ///< position; delta.y in notches, positive away from the player
        TouchDown,     ///< finger, position
        TouchMove,     ///< finger, position, delta
        TouchUp,       ///< finger, position
        Text,          ///< text that was typed
        Composition,   ///< text that an input method is still working on
        FocusGained,
        FocusLost,
        Close,
    };

    Type type;
    Key key = Key::None;
    Vec2 position;
    Vec2 delta;
    std::int64_t finger = 0;
    std::string text;
    bool repeat = false;
    bool control = false;  ///< The Ctrl key is held.
};
