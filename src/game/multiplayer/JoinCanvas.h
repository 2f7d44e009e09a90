#pragma once

#include "engine/ui/Text.h"

/// The keypad on which a room code is typed. It goes on the object that is shown and hidden.
class JoinCanvas : public Component {
public:
    Ref<Text> roomId;
    Ref<Text> titleText;
    Event<std::string> OnJoinRoomIdSendEvent;

    /// Shows it, empty.
    void Open();
    /// A digit, "del" or "ok".
    void numpadNum(const std::string& num);
    void ClearRoomId();
};
