/*
 * Edits a line of UTF-8 text held as a string and a byte offset for the caret. Input events become
 * inserts, deletions or caret moves; changes of the text go through Splice, which ends in
 * MoveCaret, so caret, selection, blink and placeholder stay in step. Text still being composed is
 * kept apart from the value and is merely drawn at the caret. The nested graphic reads this state
 * when it draws and keeps its shaped layout, which presses later use to find the byte under a
 * point.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/data/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/WidgetInput.h"

namespace {

constexpr std::string_view bullet = "•";

// UTF-8 marks the bytes after a character's first one as 10xxxxxx, so skipping them leads to the
// start of a character.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

/// Draws the field's text and caret, slid sideways so that the caret stays in view.
class InputField::Line : public Graphic {
public:
    Line(InputField& field, TextStyle style) : field(field), style(style) {}

    void Draw(Painter& painter, Rect bounds) override {
        const float scale = painter.PixelsPerUnit();
        // The composition counts as text before the caret, so the caret is drawn after it. Both
        // halves are converted separately because a masked text has other byte offsets than the
        // value.
        const std::string before = Displayed(field->value.substr(0, field->caret) + field->composition);
        Shape(before + Displayed(field->value.substr(field->caret)), scale);

        const bool focused = field->HasFocus();
        const Vec2 extent = glm::ceil(layout->Extent()) / scale;
        const float caretX = layout->CaretX(before.size()) / scale, room = bounds.Extent().x - caretWidth;
        // The inner min takes back slack when the text has become shorter; the clamp then brings
        // the caret into view. With room for 100, a text 250 long and the caret at its end, a
        // slide of 0 becomes 150. Raising a negative room to 0 keeps the clamp's lower bound from
        // passing its upper one.
        slide = focused
                    ? std::clamp(std::min(slide, std::max(extent.x - room, 0.f)), caretX - std::max(room, 0.f), caretX)
                    : 0;
        const Vec2 origin(bounds.min.x - slide, bounds.Center().y - extent.y / 2);

        // The clip goes on a copy, so the caller's painter keeps its own.
        Painter clipped = painter;
        clipped.ClipTo(bounds);
        const auto bar = [&](Vec2 at, Vec2 size, Color color) { clipped.Draw({{at, at + size}, color, color}); };
        if (field->allSelected) bar(origin, extent, style.color.WithAlpha(0.3f));
        clipped.Draw({.rect = Rect{origin, origin + extent}.Grown(layout->Margin() / scale), .texture = sprite});
        // Lit for the first 0.6 of each second since the last edit, so the caret shows at once
        // after a key or a press.
        if (focused && std::fmod(Time::Real() - field->lastEdit, 1.0) < 0.6)
            bar(origin + Vec2(caretX, 0), {caretWidth, extent.y}, style.color);
    }

    /// The byte of the value that lies under a point of the canvas.
    std::size_t IndexAt(Vec2 point) const {
        // The layout's byte offsets fit the value only if exactly the value was shaped. With
        // bullets, a composition or a change not yet drawn they would not, so the caret goes to
        // the end.
        if (!layout || field->masked || shown != field->value) return field->value.size();
        return layout->IndexAt((point.x - Area().Bounds().min.x + slide) * shapedScale);
    }

private:
    static constexpr float caretWidth = 2;

    std::string Displayed(const std::string& text) const {
        if (!field->masked) return text;
        std::string bullets;
        // One bullet for each first byte: "é" is two bytes but gives one bullet.
        for (char byte : text)
            if (!ContinuesCharacter(byte)) bullets += bullet;
        return bullets;
    }

    void Shape(std::string text, float scale) {
        // Runs at every draw, so shaping is repeated only when the text or the scale differs.
        if (layout && text == shown && scale == shapedScale) return;
        shown = std::move(text);
        shapedScale = scale;
        layout.emplace(shown, style, scale);
        // The function holds its own copy of the layout, as the member is replaced at the next
        // change.
        sprite = Texture::Lazy("", [shaped = *layout] { return shaped.Rasterize(); });
        sprite->mipmaps = false;
    }

    Ref<InputField> field;
    TextStyle style;
    std::string shown;
    float shapedScale = 0;
    std::optional<TextLayout> layout;
    Sprite sprite;
    float slide = 0;
};

InputField& InputField::Create(Object& parent, std::string name, TextStyle style, Insets padding) {
    Object& object = Widget::Create(parent, std::move(name)).Owner();
    auto& field = object.Add<InputField>();
    field.line = Widget::Create(object, "Line").Fill(padding).Owner().Add<Line>(field, style);
    // The line has already taken its copy of the style, so this fades the placeholder alone.
    style.color.a *= 0.5f;
    field.placeholder = Widget::Create(object, "Placeholder").Fill(padding).Owner().Add<Text>("", style);
    return field;
}

// Replaces the whole value and leaves the caret at its end. The character limit is not applied
// here, so the value can be longer than it.
void InputField::SetValue(std::string_view text) { Splice(0, value.size(), Strings::OneLine(text)); }

void InputField::Focus() {
    if (IsActiveAndEnabled() && interactable) WidgetInput::Get().SetFocus(this);
    lastEdit = Time::Real();
}

// Drops an unfinished composition without adding it to the value. The check keeps a field without
// the focus from taking it away from another.
void InputField::Unfocus() {
    composition.clear();
    allSelected = false;
    if (HasFocus()) WidgetInput::Get().SetFocus(nullptr);
}

bool InputField::HasFocus() const { return WidgetInput::Get().Focused() == this; }

void InputField::OnPress(Vec2 point) {
    Focus();
    MoveCaret(line->IndexAt(point));
}

// Focus outranks hover: 0.1 against 0.05. The wash is left in the painter for the images drawn
// with it afterwards.
void InputField::ShowState(Painter& painter, Rect) const {
    if (HasFocus() || WidgetInput::Get().IsHovered(*this)) painter.wash = {1, 1, 1, HasFocus() ? 0.1f : 0.05f};
}

void InputField::OnTyping(const InputEvent& event) {
    if (event.type == InputEvent::Type::KeyDown) {
        if (composition.empty()) OnKey(event);  // Otherwise the keys are the input method's.
    } else if (event.type == InputEvent::Type::Composition) {
        composition = Strings::OneLine(event.text);
        // The caret stays put, but the call restarts the blink and updates the placeholder, which
        // depends on the composition set just above.
        MoveCaret(caret);
    } else {
        composition.clear();
        Insert(event.text);
    }
}

void InputField::OnKey(const InputEvent& event) {
    switch (event.key) {
        case Key::Backspace:
            return allSelected ? SetValue("") : Splice(Previous(), caret, "");
        case Key::Delete:
            return allSelected ? SetValue("") : Splice(caret, Next(), "");
        case Key::Left:
            return MoveCaret(Previous());
        case Key::Right:
            return MoveCaret(Next());
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(value.size());
        case Key::A:
            if (event.control) allSelected = true;
            return;
        case Key::V:
            if (event.control) Insert(Platform::Get().window->Clipboard());
            return;
        case Key::Enter:
            if (event.repeat) return;
            // Handlers run while the field still has the focus. A held Enter does not get here, so
            // it submits once.
            onSubmit.Raise();
            return Unfocus();
        case Key::Escape:
        case Key::Tab:
            return Unfocus();
        default:
            return;
    }
}

void InputField::Insert(std::string_view text) {
    // A selected text is about to be replaced and takes up none of the limit. The min keeps the
    // unsigned subtraction below from wrapping: with a limit of 256 and a value of 300 units, 0
    // are left.
    const std::size_t kept = allSelected ? 0 : std::min(Strings::Length(value), characterLimit);
    const std::string fitting = Strings::Cut(Strings::OneLine(text), characterLimit - kept);
    allSelected ? SetValue(fitting) : Splice(caret, caret, fitting);
}

// Replaces the bytes from `from` up to `to` and puts the caret after the new text. Both offsets
// must lie on character boundaries within the value.
void InputField::Splice(std::size_t from, std::size_t to, std::string_view text) {
    // Compared before the replacement, as the old text is gone after it. Pasting "b" over "b"
    // raises nothing.
    const bool changes = value.compare(from, to - from, text) != 0;
    value.replace(from, to - from, text);
    MoveCaret(from + text.size());
    // Raised last, so handlers see the new value and caret.
    if (changes) onValueChanged.Raise();
}

// `to` is not checked: past the end of the value, the substr calls in Line::Draw would throw.
void InputField::MoveCaret(std::size_t to) {
    caret = to;
    allSelected = false;
    lastEdit = Time::Real();
    placeholder->SetActive(value.empty() && composition.empty());
}

// Steps back a byte at a time until it meets a first byte. In "aé" it goes from 3 over 2 to 1; at
// 0 it stays.
std::size_t InputField::Previous() const {
    std::size_t index = caret;
    while (index > 0 && ContinuesCharacter(value[--index])) continue;
    return index;
}

// May read the element at size(), which for a std::string is a null character and so ends the loop
// at the end of the text.
std::size_t InputField::Next() const {
    std::size_t index = caret;
    while (index < value.size() && ContinuesCharacter(value[++index])) continue;
    return index;
}
