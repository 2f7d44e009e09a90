#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Kestro::Game {

struct ChatTextItem : Component {
    Ref<Text> chatText;
};

/// The chat list, which both sockets feed. Its lines are its children, newest first.
class ChatCanvas : public Component {
public:
    Ref<Object> chatTextItem;  ///< The template of a line, kept outside the list.
    float DestroyTime = 10;    ///< Seconds that a line stays.

    /// `type` is "notification", "info", "king" or "msg"; only the last has a sender, with a nick and a number.
    /// The texts show as they are, whatever they hold.
    void AddChat(const std::string& type, const std::string& data, const std::string& nick = "",
                 const std::string& numb = "");
};

}  // namespace Kestro::Game
