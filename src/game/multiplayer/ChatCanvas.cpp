/*
 * Adds chat lines as copies of a template, each with a coloured prefix chosen by its type and a
 * limited life.
 */
#include "game/multiplayer/ChatCanvas.h"

namespace {

// Nick and number come from the sender, so they pass through Literal and cannot add markup of
// their own. An unknown type yields no prefix, and its line then keeps the template's text.
std::optional<std::string> Prefix(const std::string& type, const std::string& nick, const std::string& numb) {
    if (type == "notification") return "<color=#0066ffff>Notification:</color> ";
    if (type == "info") return "<color=#18ff00FF>Info:</color> ";
    if (type == "king") return "<color=#FFCD00FF>New King:</color> ";
    if (type != "msg") return {};
    return "<color=#ff00baFF>" + RichText::Literal(nick) + "</color><color=#38fdffff>#" + RichText::Literal(numb) +
           ":</color> ";
}

}  // namespace

void Kestro::Game::ChatCanvas::AddChat(const std::string& type, const std::string& data, const std::string& nick,
                                       const std::string& numb) {
    Object& line = chatTextItem->Copy(&Owner());
    line.SetSiblingIndex(0);
    line.DestroyAfter(DestroyTime);
    if (const auto prefix = Prefix(type, nick, numb))
        line.Require<ChatTextItem>().chatText->text = *prefix + RichText::Literal(data);
}
