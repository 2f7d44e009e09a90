/*
 * Assembles screen widgets from a few primitives: Group makes a bare widget, Panel gives it an
 * Image, and cards, dialogs, buttons and sliders add layout and behaviour to those. The functions
 * return what they made, so that callers can go on to place or adjust it. Labels and text buttons
 * look at the parent's Stack to choose their sizing, so a parent needs its Stack before its
 * children are added. Small components of this file's own run the spinning, the pop-in and the
 * fading of key caps frame by frame.
 */
#include "scenes/theme/Builders.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

class Turning : public WidgetPart {
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    void Update() override { Area().rotation -= 400 * Time::Delta(); }
};

/// Swells into place whenever it is shown.
class PopIn : public WidgetPart {
    void OnEnable() override { shownAt = Time::Now(); }
    void LateUpdate() override {
        // Falls from 1 to 0 in 0.14 seconds and is held at 0 after that. Squaring it makes the
        // growth slow down towards the end: the scale is 0.92 at first, 0.98 after 0.07 seconds,
        // then 1.
        const float left = std::max(1 - static_cast<float>(Time::Now() - shownAt) / 0.14f, 0.f);
        Area().scale = 1 - 0.08f * left * left;
    }

    // A double, narrowed to float only after the subtraction, so that short intervals stay exact
    // however long the game has run.
    double shownAt = 0;
};

/// Key caps mean nothing to a player who uses the touch screen.
class KeyboardOnly : public WidgetPart {
    // Opacity leaves the object active and its size unchanged, so this goes on running and can
    // bring the cap back.
    void LateUpdate() override { Area().opacity = Input::TouchSeen() ? 0 : 1; }
};

// Swaps a leading "txt" for the prefix: "txtOk" with "btn" gives "btnOk". A name without "txt" is
// kept whole behind the prefix.
std::string Renamed(const std::string& textName, const std::string& prefix) {
    return prefix + textName.substr(textName.starts_with("txt") ? 3 : 0);
}

// Picks dark or white text by a rough brightness in which green counts twice and blue not at all.
// White scores 3 and gets ink; a grey of 0.7 scores 2.1 and gets white.
Color InkOn(Color face) { return face.r + 2 * face.g > 2.2f ? Theme::ink : Theme::white; }

}  // namespace

namespace Ui {

Object& Group(Object& parent, std::string name) { return Widget::Create(parent, std::move(name)).Owner(); }

Object& Column(Object& parent, std::string name, float spacing) {
    // The width is left to the parent, and the height follows the content.
    return Group(parent, std::move(name)).Add<Stack>(Direction::Down, spacing).Area().Fit(false, true).Owner();
}

Object& Row(Object& parent, std::string name, float spacing) {
    return Group(parent, std::move(name)).Add<Stack>(Direction::Right, spacing).Area().Fit(false, true).Owner();
}

void Spacer(Object& parent) { Widget::Create(parent, "Spacer").Grow(); }

Image& Panel(Object& parent, std::string name, Color color, float radius) {
    return Group(parent, std::move(name)).Add<Image>(color, radius);
}

Object& Card(Object& parent, std::string name, float width) {
    Image& card = Panel(parent, std::move(name), Theme::panel.Lighter(0.03f), Theme::cardRadius);
    card.bottomColor = Theme::panel.Darker(0.12f);
    card.borderWidth = 2;
    card.borderColor = Theme::raised;
    card.lip = 6;
    // The height of 0 is only a start, as Fit takes it from the stacked children.
    card.Area().Sized(width, 0).Fit(false, true).blocksPointer = true;
    card.Owner().Add<Stack>(Direction::Down, Theme::gap, Theme::padding);
    return card.Owner();
}

DialogParts Dialog(Object& canvas, std::string name, std::string title, float width, Action onClose) {
    // The name is copied and not moved, because the title and the close button still build theirs
    // from it: "LanguagePanel" gives "txtLanguagePanelTitle" and "btnCloseLanguagePanel".
    Object& window = Panel(canvas, name, Theme::scrim, 0).Owner();
    window.SetActive(false);
    window.Add<Modal>();
    Object& card = Card(window, "Card", width);
    card.Add<PopIn>();
    if (!title.empty()) Label(card, "txt" + name + "Title", std::move(title), Theme::title);
    // An empty Action tests false, so a dialog without one gets no close button and no Escape key.
    if (onClose) CloseButton(card, "btnClose" + name, std::move(onClose));
    return {window, card};
}

ScrollView& List(Object& parent, std::string name, Direction direction) {
    auto& list = ScrollView::Create(parent, std::move(name), direction);
    const bool down = direction == Direction::Down;
    // The thumb is 6 units thick and lies on the right edge of a vertical list or the bottom edge
    // of a horizontal one. Its length starts at 0.
    list.thumb = Panel(list.Owner(), "Thumb", Theme::white.WithAlpha(0.55f), 3)
                     .Area()
                     .Place(down ? Anchor::Right : Anchor::Bottom, {}, down ? Vec2(6, 0) : Vec2(0, 6));
    return list;
}

Text& Label(Object& parent, std::string name, std::string text, TextStyle style) {
    auto& label = Group(parent, std::move(name)).Add<Text>(std::move(text), style);
    // In a row the text takes its own width; in a column only the height fits, and the width is
    // the stack's to give. Without a Stack on the parent, the area keeps its defaults.
    if (parent.Get<Stack>()) label.Area().Fit(parent.Get<Stack>()->direction == Direction::Right, true);
    return label;
}

Text& Paragraph(Object& parent, std::string name, std::string text, TextStyle style) {
    style.wrap = true;
    style.align = Align::Center;
    Text& paragraph = Label(parent, std::move(name), std::move(text), style);
    // Replaces the fit that Label chose. In a row that would have sized the width to the text,
    // leaving nothing to wrap against.
    paragraph.Area().Fit(false, true);
    return paragraph;
}

Image& Art(Object& parent, std::string name, Sprite sprite, Vec2 size) {
    return Widget::Create(parent, std::move(name)).Sized(size.x, size.y).Owner().Add<Image>(std::move(sprite));
}

Image& Icon(Object& parent, const std::string& icon, float size, Color color) {
    Image& image = Art(parent, "Icon", IconSprite(icon), Vec2(size));
    image.color = color;
    return image;
}

Image& Logo(Object& parent) { return Art(parent, "Logo", Texture::Load("art/logo.svg"), {440, 90}); }

void Backdrop(Object& canvas) {
    Panel(canvas, "Backdrop", Theme::skyTop, 0).bottomColor = Theme::skyBottom;
    // The empty size does not matter, since Place sets 380 by 560 straight after.
    Art(canvas, "IslandsLeft", Texture::Load("art/islands-left.svg"), {})
        .Area()
        .Place(Anchor::BottomLeft, {}, {380, 560});
    Art(canvas, "IslandsRight", Texture::Load("art/islands-right.svg"), {})
        .Area()
        .Place(Anchor::BottomRight, {}, {380, 560});
}

Object& Spinner(Object& parent, std::string name, float size) {
    return Art(parent, std::move(name), Texture::Load("art/spinner.svg"), Vec2(size)).Owner().Add<Turning>().Owner();
}

Object& KeyCap(Object& parent, Key key) {
    Image& cap = Panel(parent, "KeyCap", Theme::white, 6);
    cap.lip = 2;
    cap.Area().Sized(0, 20).Fit(true, false);
    // Must come before the label, which reads this direction and so fits its width to the key's
    // name. The cap then grows with that name, plus the padding.
    cap.Owner().Add<Stack>(Direction::Right, 0, Insets(6, 0));
    cap.Owner().Add<KeyboardOnly>();
    Label(cap.Owner(), "KeyName", KeyName(key), {.size = 13, .color = Theme::ink, .weight = 800});
    return cap.Owner();
}

Button& BlankButton(Object& parent, std::string name, Action onClick, Color color) {
    Image& face = Panel(parent, std::move(name), color);
    // Only a fully opaque face gets the raised lip; a see-through one stays flat.
    face.lip = color.a == 1 ? 4 : 0;
    face.Area().Sized(0, Theme::controlHeight);
    auto& button = face.Owner().Add<Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

Button& TextButton(Object& parent, const std::string& textName, std::string text, Action onClick, Color color,
                   const std::string& icon) {
    Button& button = BlankButton(parent, Renamed(textName, "btn"), std::move(onClick), color);
    // Added before the icon and the label, so that both are laid out in a row and the label fits
    // its text.
    button.Owner().Add<Stack>(Direction::Right, 8, Insets(16, 0));
    if (!icon.empty()) Icon(button.Owner(), icon, 26, InkOn(color));
    Label(button.Owner(), textName, std::move(text), Theme::Tinted(Theme::button, InkOn(color))).Area().Grow();
    // In a row, buttons share the width; Grow(0) with Sized or Fit undoes that.
    if (const auto* stack = parent.Get<Stack>(); stack && stack->direction == Direction::Right) button.Area().Grow();
    return button;
}

Button& PrimaryButton(Object& parent, const std::string& textName, std::string text, Action onClick,
                      const std::string& icon) {
    return TextButton(parent, textName, std::move(text), std::move(onClick), Theme::primary, icon);
}

Button& IconButton(Object& parent, std::string name, const std::string& icon, Action onClick, Color color) {
    Button& button = BlankButton(parent, std::move(name), std::move(onClick), color);
    // Replaces the width of 0 from BlankButton with a square.
    button.Area().Sized(Theme::controlHeight, Theme::controlHeight);
    Icon(button.Owner(), icon, 30, InkOn(color));
    return button;
}

Button& CloseButton(Object& card, std::string name, Action onClick) {
    Button& close = IconButton(card, std::move(name), "close", std::move(onClick), Theme::danger);
    // Set directly and not through Shortcut, so no key cap is drawn over the cross.
    close.shortcut = Key::Escape;
    // Offsets count inwards from the corner, so -14 makes the button overhang the card. Without
    // ignoreLayout the card's stack would place it among the content.
    close.Area().Place(Anchor::TopRight, {-14, -14}, {52, 52}).ignoreLayout = true;
    return close;
}

// Call it once for a button: a second call replaces the key but adds another cap.
Button& Shortcut(Button& button, Key key) {
    button.shortcut = key;
    Area(KeyCap(button.Owner(), key)).Place(Anchor::TopRight, {-4, -7}, {0, 20}).ignoreLayout = true;
    return button;
}

Toggle& Checkbox(Object& parent, const std::string& textName, std::string text, std::function<void(bool)> onChange) {
    Object& row = Panel(parent, Renamed(textName, "tgl"), Theme::well).Area().Sized(0, Theme::controlHeight).Owner();
    row.Add<Stack>(Direction::Right, Theme::gap, Insets(14, 0));
    Image& box = Panel(row, "Box", Theme::white, 8);
    box.Area().Sized(30, 30);
    Label(row, textName, std::move(text)).Area().Grow();

    // The Toggle is on the whole row, not just on the 30-unit box.
    auto& toggle = row.Add<Toggle>();
    toggle.mark = Panel(box.Owner(), "Mark", Theme::good, 7).Owner();
    // Starts unticked. The check icon is a child of the mark, so both appear and vanish together.
    toggle.mark->SetActive(false);
    Icon(*toggle.mark, "check", 26);
    toggle.onValueChanged.Add(std::move(onChange));
    return toggle;
}

Slider& Range(Object& parent, std::string name, float min, float max, std::function<void(float)> onChange) {
    Object& area = Widget::Create(parent, std::move(name)).Sized(0, 44).Owner();
    // Leaving out 16 above and below makes the track 12 high within an area of 44, so the Slider's
    // object is much taller than the bar that is seen.
    Object& track = Panel(area, "Track", Theme::well, 6).Area().Fill({0, 16}).Owner();

    auto& slider = area.Add<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.fill = Panel(track, "Fill", Theme::accent, 6).Area();
    // A radius of 15 on a 30-unit square makes a round handle.
    slider.handle = Panel(track, "Handle", Theme::white, 15).Area().Sized(30, 30);
    slider.onValueChanged.Add(std::move(onChange));
    return slider;
}

Slider& ProgressBar(Object& parent, std::string name, Color color) {
    // Shares the Slider type with Range but has no handle and takes no input. The value limits
    // stay at Slider's own defaults unless the caller sets them.
    auto& bar = Panel(parent, std::move(name), Theme::well, 6).Area().Sized(0, 12).Owner().Add<Slider>();
    bar.interactable = false;
    bar.fill = Panel(bar.Owner(), "Fill", color, 6).Area();
    return bar;
}

InputField& Field(Object& parent, const std::string& name, std::string hint) {
    auto& field = InputField::Create(parent, name, Theme::body, {16, 0});
    field.Area().Sized(0, Theme::controlHeight);
    // A text's name is its translation key, so the hint needs one apart from the field's.
    field.placeholder->Owner().name = name + "Hint";
    field.placeholder->text = std::move(hint);
    auto& face = field.Owner().Add<Image>(Theme::well, Theme::radius);
    face.borderWidth = 2;
    face.borderColor = Theme::raised;
    return field;
}

Action Show(Object& object) { return Bind(object, &Object::SetActive, true); }

Action Hide(Object& object) { return Bind(object, &Object::SetActive, false); }

// Neither action may be empty, since calling an empty std::function throws. If the first one
// throws, the second does not run.
Action Both(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

}  // namespace Ui
