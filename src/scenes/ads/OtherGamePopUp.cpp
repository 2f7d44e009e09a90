/*
 * Builds the pop-up for the team's other game, with one component to count, one to open the store
 * page and one to show the window.
 */
#include "game/ads/PopAd.h"
#include "scenes/ads/Ads.h"
#include "scenes/startup/Links.h"
#include "scenes/theme/Builders.h"

void BuildOtherGamePopUp() {
    Object::Create("PopAdCounter").Add<PopAdCounter>();

    Object& canvas = Canvas::Create("CanvasPopAd", Theme::Order::dialogs + 1);
    auto [window, card] = Ui::Dialog(canvas, "OtherGame", "More from our team", 520);
    auto& panel = window.Add<PopAdCanvas>();
    panel.googleStoreUrl = Links::otherGameOnGooglePlay;
    panel.huaweiStoreUrl = Links::otherGameOnHuawei;

    Ui::Art(card, "OtherGamePicture", Texture::Load("art/other-game.svg"), {464, 220}).radius = Theme::radius;
    Ui::Paragraph(card, "txtOtherGameBody", "Like Stridefall? Try our other game.");
    Ui::PrimaryButton(card, "txtOtherGameStore", "See it in the store", Bind(panel, &PopAdCanvas::On_OpenStoreUrl));

    // This sits on the canvas and not on the window, so it is not hidden along with what it shows.
    auto& show = canvas.Add<PopAdShow>();
    show.popAd = window;
    show.closeBut = Ui::CloseButton(card, "btnCloseOtherGame", Ui::Hide(window)).Owner();
    // Starts inactive; PopAdShow holds it and can bring it in later.
    show.closeBut->SetActive(false);
}
