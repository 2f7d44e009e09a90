/*
 * Builds the two displays of the king and the server's notice, and gathers what changes in them in
 * one MpCanvas. That component is made first, because both builders write into it. The caller's
 * corner takes one pill, and the rest goes on a separate canvas.
 */
#include "scenes/multiplayer/RoomBanners.h"

#include "scenes/theme/Builders.h"

using Kestro::Game::MpCanvas;

namespace {

/// As wide as what is put into it after the crown.
Object& CrownedPill(Object& parent, std::string name, float height, Color color) {
    // Everything but the width follows from the height: at 36 the ends have a radius of 18, the
    // crown is 25.2 wide, and the insets are 12.6 on the left and 16.2 on the right.
    Object& pill =
        Ui::Panel(parent, std::move(name), color, height / 2).Area().Sized(0, height).Fit(true, false).Owner();
    pill.Add<Stack>(Direction::Right, 8, Insets(height * 0.35f, 0, height * 0.45f, 0));
    Ui::Art(pill, "Crown", Texture::Load("art/crown.svg"), Vec2(height * 0.7f));
    return pill;
}

// The nicks start empty and are reached through banners; the words beside the new king's are
// fixed, so their label is not kept.
void BuildKings(MpCanvas& banners, Object& corner, Object& canvas) {
    Object& reigning = CrownedPill(corner, "KingCorner", 36, Theme::glass);
    banners.panelKingKose = reigning;
    banners.txtKingKose = Ui::Label(reigning, "KingCornerNick", "", {.size = 17, .weight = 800});

    Object& column = Ui::Column(canvas, "KingColumn");
    // Between the clock and the top of the end-of-run window, which it announces.
    Ui::Area(column).Place(Anchor::Top, {0, 83}, {720, 0});
    Object& crowned = CrownedPill(column, "KingBanner", 44, Theme::panel);
    banners.panelKingOrta = crowned;
    crowned.Require<Image>().borderWidth = 3;
    crowned.Require<Image>().borderColor = Theme::primary;
    Ui::Label(crowned, "txtNewBestTime", "New best time!", {.size = 22, .weight = 600});
    banners.txtKingOrta = Ui::Label(crowned, "KingBannerNick", "", Theme::Tinted(Theme::heading, Theme::primary));
}

void BuildNotice(MpCanvas& banners, Object& canvas) {
    Object& notice = Ui::Card(canvas, "ServerNotice", 620);
    banners.goInfo = notice;
    Ui::Icon(notice, "campaign", 44, Theme::primary);
    banners.txtInfo = Ui::Paragraph(notice, "ServerNoticeText", "", Theme::heading);
    Ui::Paragraph(notice, "txtBackToMenuSoon", "Taking you back to the menu...");
}

}  // namespace

MpCanvas& BuildRoomBanners(Object& corner) {
    Object& canvas = Canvas::Create("CanvasMP", Theme::Order::dialogs + 1);
    auto& banners = canvas.Add<MpCanvas>();
    BuildKings(banners, corner, canvas);
    BuildNotice(banners, canvas);
    return banners;
}
