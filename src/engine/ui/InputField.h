#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

/// One line of typed text. While it has the focus, keys go to it alone.
class InputField : public Control {
public:
    /// Also makes the child that shows the text, and the placeholder.
    static InputField& Create(Object& parent, std::string name, TextStyle style, Insets padding);

    std::size_t characterLimit = 256;  ///< UTF-16 code units, for what is typed or pasted.
    bool masked = false;
    Ref<Text> placeholder;  ///< Shown while the field is empty.

    Event<> onValueChanged;  ///< Also by SetValue.
    Event<> onSubmit;        ///< Enter.
    Event<> onEndEdit;       ///< The focus left, for whatever reason.

    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);

    void Focus();
    void Unfocus();
    bool HasFocus() const;

    /// Keys, text and composition, while it has the focus.
    void OnTyping(const InputEvent& event);

    void OnPress(Vec2 point) override;
    void OnClick() override { Focus(); }
    void ShowState(Painter& painter, Rect bounds) const override;

private:
    class Line;

    void OnKey(const InputEvent& event);
    void Insert(std::string_view text);
    void Splice(std::size_t from, std::size_t to, std::string_view text);
    void MoveCaret(std::size_t to);
    std::size_t Previous() const;
    std::size_t Next() const;

    std::string value;
    std::string composition;
    std::size_t caret = 0;  ///< Bytes.
    bool allSelected = false;
    double lastEdit = 0;
    Ref<Line> line;
};
