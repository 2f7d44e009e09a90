#include "engine/ui/WidgetInput.h"

#include <algorithm>
#include <ranges>

#include "engine/core/ProcessWide.h"
#include "engine/core/Search.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr std::int64_t mousePointer = -1;
constexpr float dragThreshold = 10;  ///< Canvas units before a press on a list becomes a scroll.

bool IsModal(const Widget& widget) { return widget.Owner().Get<Modal>(); }

/// The front-most of `widgets` and their children that stops the pointer.
Widget* WidgetAt(const std::vector<Widget*>& widgets, Vec2 point) {
    for (Widget* widget : widgets | std::views::reverse) {
        const bool inside = widget->Bounds().Contains(point);
        if (inside || !widget->clipsChildren)
            if (Widget* child = WidgetAt(widget->ActiveChildren(), point)) return child;
        if ((inside && (widget->control || widget->blocksPointer)) || IsModal(*widget)) return widget;
    }
    return nullptr;
}

Control* UsableControl(const Widget* widget) {
    return widget && widget->control && widget->control->interactable ? widget->control : nullptr;
}

/// Front to back. Gives false once a Modal has ended the search.
bool CollectControls(const std::vector<Widget*>& widgets, std::vector<Control*>& controls) {
    for (Widget* widget : widgets | std::views::reverse) {
        if (!CollectControls(widget->ActiveChildren(), controls)) return false;
        if (Control* control = UsableControl(widget)) controls.push_back(control);
        if (IsModal(*widget)) return false;
    }
    return true;
}

}  // namespace

WidgetInput& WidgetInput::Get() {
    static ProcessWide<WidgetInput> input;
    return *input;
}

bool WidgetInput::NeedsPointer() const { return FindFirst<Modal>(); }

Control* WidgetInput::ControlAt(Vec2 point) const { return UsableControl(WidgetAt(Canvas::ArrangeAll(), point)); }

std::vector<Control*> WidgetInput::ReachableControls() const {
    std::vector<Control*> controls;
    CollectControls(Canvas::ArrangeAll(), controls);
    return controls;
}

bool WidgetInput::IsPressed(const Control& control) const {
    return std::ranges::any_of(presses, [&](const auto& press) { return press.second.control.Get() == &control; });
}

void WidgetInput::UpdateHover(const std::vector<Widget*>& roots) {
    hovered = cursor && !Cursor::IsCaptured() ? UsableControl(WidgetAt(roots, *cursor)) : nullptr;
}

void WidgetInput::SetFocus(InputField* field) {
    InputField* const previous = focused.Get();
    if (field == previous) return;
    focused = field;

    std::optional<Rect> area;
    if (field) {
        Input::ReleaseKeys();
        Canvas::ArrangeAll();  // The field may only just have been shown.
        area = Rect{field->Area().Bounds().min * Canvas::PixelsPerUnit(),
                    field->Area().Bounds().max * Canvas::PixelsPerUnit()};
    }
    Platform::Get().window->SetTypingArea(area);
    if (previous) {
        previous->Unfocus();
        previous->onEndEdit.Raise();
    }
}

void WidgetInput::Forget(Control& control) {
    if (focused.Get() == &control) SetFocus(nullptr);
    if (std::erase_if(presses, [&](const auto& press) { return press.second.control.Get() == &control; }))
        control.OnRelease();
}

bool WidgetInput::Take(const InputEvent& event) {
    using enum InputEvent::Type;
    const Vec2 point = event.position / Canvas::PixelsPerUnit();
    switch (event.type) {
        case KeyDown:
            return OnKeyDown(event, point);
        case KeyUp:
            if (event.key == Key::MouseLeft) OnRelease(mousePointer, point);
            return false;
        case PointerMove:
            cursor = point;
            OnMove(mousePointer, point);
            return false;
        case Wheel:
            return !Cursor::IsCaptured() && OnWheel(point, event.delta.y);
        case TouchDown:
            cursor.reset();
            return OnPress(event.finger, point);
        case TouchMove:
            OnMove(event.finger, point);
            return false;
        case TouchUp:
            OnRelease(event.finger, point);
            return false;
        case Text:
        case Composition:
            // The key that opened a field is not typed into it.
            if (focused && shortcutFocusFrame != Time::FrameCount()) focused->OnTyping(event);
            return true;
        case FocusLost:
            while (!presses.empty()) OnRelease(presses.begin()->first, {});
            return false;
        default:
            return false;
    }
}

bool WidgetInput::OnKeyDown(const InputEvent& event, Vec2 point) {
    if (event.key >= Key::MouseLeft && !Cursor::IsCaptured())
        return event.key == Key::MouseLeft ? OnPress(mousePointer, point) : NeedsPointer();
    if (focused) {
        shortcutFocusFrame = -1;
        focused->OnTyping(event);
        return true;
    }
    if (event.repeat || event.control || !OnShortcut(event.key)) return false;
    shortcutFocusFrame = Time::FrameCount();
    return true;
}

bool WidgetInput::OnShortcut(Key key) const {
    const std::vector<Control*> controls = ReachableControls();
    const auto found = std::ranges::find(controls, key, &Control::shortcut);
    if (key == Key::None || found == controls.end()) return false;
    (*found)->OnClick();
    return true;
}

bool WidgetInput::OnPress(std::int64_t pointer, Vec2 point) {
    const Widget* widget = WidgetAt(Canvas::ArrangeAll(), point);
    Ref<Control> control = UsableControl(widget);
    if (widget && !control && !IsModal(*widget)) control = widget->Owner().GetInParents<ScrollView>();
    if (control.Get() != focused.Get()) SetFocus(nullptr);
    if (control && control->IsActiveAndEnabled()) {
        presses[pointer] = {control, point};
        control->OnPress(point);
    }
    return widget;
}

void WidgetInput::OnMove(std::int64_t pointer, Vec2 point) {
    const auto found = presses.find(pointer);
    if (found == presses.end()) return;
    const Press press = found->second;

    if (press.control->KeepsDrag()) return press.control->OnDrag(point);
    auto* scroll = press.control->Owner().GetInParents<ScrollView>();
    if (scroll && glm::distance(point, press.start) > dragThreshold) {
        found->second.control = scroll;
        scroll->OnPress(press.start);
        scroll->OnDrag(point);
        press.control->OnRelease();
    }
}

void WidgetInput::OnRelease(std::int64_t pointer, std::optional<Vec2> point) {
    const auto press = presses.extract(pointer);
    if (!press) return;
    const Ref<Control> control = press.mapped().control;
    control->OnRelease();
    if (control && point && ControlAt(*point) == control.Get()) control->OnClick();
}

bool WidgetInput::OnWheel(Vec2 point, float notches) const {
    const Widget* widget = WidgetAt(Canvas::ArrangeAll(), point);
    auto* scroll = widget ? widget->Owner().GetInParents<ScrollView>() : nullptr;
    if (scroll) scroll->OnWheel(notches);
    return scroll;
}
