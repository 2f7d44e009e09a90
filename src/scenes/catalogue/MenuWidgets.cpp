/*
 * Builds the small pieces that the list pages share: a list status with three views, a page header
 * with a back button, and a hover effect. The builders add objects under a given parent and return
 * the one that the caller goes on to fill or bind, while the hover effect is a component that
 * works anew in each frame.
 */
#include "scenes/catalogue/MenuWidgets.h"

#include "engine/core/Time.h"
#include "engine/ui/WidgetInput.h"

namespace {

class Swell : public WidgetPart {
    void LateUpdate() override {
        Widget& area = Area();
        const float wanted = area.control && WidgetInput::Get().IsHovered(*area.control) ? 1.03f : 1;
        const float step = 0.3f * Time::Delta();
        // The scale moves towards its target by at most 0.3 per second, so the swell from 1 to
        // 1.03 takes a tenth of a second at any frame rate. Clamping the target into the reachable
        // range ends exactly on it, without overshoot.
        area.scale = std::clamp(wanted, area.scale - step, area.scale + step);
    }
};

Object& Notice(Object& parent, const std::string& name, const std::string& icon, std::string text) {
    Object& pill = Ui::Panel(parent, name, Theme::panel, 28).Area().Sized(0, 56).Fit(true, false).Owner();
    pill.Add<Stack>(Direction::Right, 10, Insets(24, 0));
    Ui::Icon(pill, icon, 28, Theme::muted);
    Ui::Label(pill, "txt" + name, std::move(text));
    return pill;
}

}  // namespace

ListStatus& BuildListStatus(Object& parent) {
    Object& area = Ui::Group(parent, "ListStatus");
    auto& status = area.Add<ListStatus>();
    status.spinner = Ui::Panel(area, "ListLoading", Theme::panel, 32).Area().Sized(64, 64).Owner();
    Ui::Spinner(*status.spinner, "Spinner", 44);
    status.empty = Notice(area, "ListEmpty", "inbox", "Nothing here yet");
    status.failed = Notice(area, "ListFailed", "cloud_off", "The list could not be loaded. Check your connection.");
    // Comes last, once the three views it chooses among have been assigned.
    status.Show(ListStatus::State::Loading);
    return status;
}

Object& BuildPageHeader(Object& page, const std::string& backName, float top, Ui::Action back) {
    Ui::Panel(page, "Dim", Color::Hex(0x1B4FC4).WithAlpha(0.8f), 0).bottomColor = Theme::well.WithAlpha(0.85f);
    Object& header = Ui::Row(page, "Header", 18);
    Ui::Area(header).Band(Anchor::Top, 0, {Theme::margin, top, Theme::margin, 0});
    Ui::Shortcut(Ui::IconButton(header, backName, "arrow_back", std::move(back), Theme::panel), Key::Escape)
        .Area()
        .Sized(84, 48);
    return header;
}

void SwellOnHover(Button& button) { button.Owner().Add<Swell>(); }
