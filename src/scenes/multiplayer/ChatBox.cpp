/*
 * Builds the chat's widgets and hands them to `GameChatServer`, which works them from then on. The
 * message list fills the box above a bottom row that holds the open button and, beside it, the
 * entry row. That row starts hidden: the button or T shows it, and it hides itself again once it
 * is empty and unfocused. On a touch screen the whole box moves up.
 */
#include "scenes/multiplayer/ChatBox.h"

#include "engine/input/Input.h"
#include "scenes/theme/Builders.h"

using namespace Kestro::Game;

namespace {

constexpr float width = 400;
constexpr float rowHeight = 48;

/// Gathers its lines at the bottom until they overflow. Then it is the last, the oldest, that are cut off.
class SettlingStack : public Stack {
public:
    SettlingStack() : Stack(Direction::Down, 3) {}

    void Arrange(const std::vector<Widget*>& children, Rect bounds) override {
        // Decided anew at each layout. The children are measured at the real width, so wrapped
        // lines count with their full height. Lines that fit are packed at the bottom; otherwise
        // they start at the top and the list's clipping cuts off the rest.
        along = Measure(children, bounds.Extent().x).y > bounds.Extent().y ? Align::Start : Align::End;
        Stack::Arrange(children, bounds);
    }
};

/// On a touch screen the corner belongs to the steering buttons.
class AboveThumb : public WidgetPart {
    void Update() override {
        if (!Input::TouchSeen()) return;
        Area().Place(Anchor::BottomLeft, {Theme::margin, 366}, {width, 250});
        // One move is enough, so the part stops its own updates after the first touch.
        SetEnabled(false);
    }
};

void BuildLine(Object& line) {
    line.Add<Widget>().Sized(0, 0).Fit(false, true);
    line.Add<Image>(Theme::ink.Darker(0.7f).WithAlpha(0.9f), 8);  // Dark enough for the deep blue prefix.
    line.Add<Stack>(Direction::Down, 0, Insets(10, 4));
    line.Add<ChatTextItem>().chatText =
        Ui::Label(line, "ChatText", "", {.size = 17, .weight = 600, .wrap = true, .rich = true});
}

ChatCanvas& BuildList(Object& box) {
    Object& list = Ui::Group(box, "ChatList");
    // Leaves 60 at the bottom for the row with the button and the entry.
    Ui::Area(list).Fill({0, 0, 0, rowHeight + 12}).clipsChildren = true;
    list.Add<SettlingStack>();

    auto& chat = list.Add<ChatCanvas>();
    chat.chatTextItem = Object::Template("ChatLine", nullptr, BuildLine);
    return chat;
}

/// Out of the way unless something is being typed, or waits to be sent.
Object& BuildEntry(Object& box, GameChatServer& client, const Ui::Action& send) {
    Object& entry = Ui::Row(box, "ChatEntry", 6);
    // The first inset keeps 54 free for the open button, 48 wide plus a gap of 6.
    Ui::Area(entry).Band(Anchor::Bottom, rowHeight, {rowHeight + 6, 0, 0, 0});
    entry.SetActive(false);

    InputField& input = Ui::Field(entry, "inpChat", "Say something...");
    input.Area().Sized(0, rowHeight).Grow();
    input.characterLimit = 80;
    input.onSubmit.Add(send);
    // Needed on both events, because either the focus or the text can be the last to go. Text that
    // is still unsent keeps the row open, so that a press on the send button, which takes the
    // focus away, still finds it there.
    const auto putAway = [&] {
        if (!input.HasFocus() && input.Value().empty()) entry.SetActive(false);
    };
    input.onEndEdit.Add(putAway);
    input.onValueChanged.Add(putAway);

    client.m_InputField = input;
    client.btnSendMessage = Ui::IconButton(entry, "btnSendMessage", "send", send, Theme::primary)
                                .Area()
                                .Sized(rowHeight, rowHeight)
                                .Owner();
    return entry;
}

}  // namespace

Object& BuildChatBox(Object& canvas, GameChatServer& client, Ui::Action send) {
    Object& box = Ui::Group(canvas, "Chat");
    Ui::Area(box).Place(Anchor::BottomLeft, {Theme::margin, 14}, {width, 330});
    box.Add<AboveThumb>();
    client.canvasChat = BuildList(box);

    // The row is shown before `ChatInputFocus` runs, as the field is inside it and can't take
    // input while the row is inactive.
    const Ui::Action open =
        Ui::Both(Ui::Show(BuildEntry(box, client, send)), Bind(client, &GameChatServer::ChatInputFocus));
    Ui::Shortcut(Ui::IconButton(box, "btnChat", "chat", open, Theme::glass), Key::T)
        .Area()
        .Place(Anchor::BottomLeft, {}, Vec2(rowHeight));
    return box;
}
