/*
 * Builds the pop-up for one of the player's own maps, with the dialogs for deleting and publishing
 * it, on a shared canvas. MapPopController sits on that canvas, keeps the references and handles
 * the clicks, while the local map list is linked to it in BuildLocalMapScreens. The delete and
 * publish dialogs must exist before BuildPopUp runs, because its buttons take hold of them at
 * once.
 */
#include "game/catalogue/AdminSO.h"
#include "game/catalogue/MapPopController.h"
#include "scenes/catalogue/MapCard.h"
#include "scenes/catalogue/MenuParts.h"

namespace {

// The height follows from a 3:2 shape: a width of 270 gives 180. Pictures of another shape are
// fitted in Cover mode.
Image& Thumbnail(Object& card, float width) {
    Image& picture = Ui::Art(card, "Image", NoMapPicture(), {width, width / 1.5f});
    picture.fit = Image::Fit::Cover;
    picture.radius = Theme::radius;
    return picture;
}

Object& BuildDeletePanel(Object& canvas, MapPopController& pop, MapListLocalUserMaps& localMaps) {
    const auto [window, card] = Ui::Dialog(canvas, "DeleteMap", "Delete this map?", 520);
    Thumbnail(card, 270);
    Ui::Label(card, "txtMapName", "", Theme::Aligned(Theme::heading, Align::Center));
    Ui::Paragraph(card, "txtDeleteMapBody", "This cannot be undone.");

    Object& row = Ui::Row(card, "Choices");
    // Hides just this dialog, so the map's pop-up beneath it stays open.
    Ui::Shortcut(Ui::TextButton(row, "txtDeleteMapNo", "Keep it", Ui::Hide(window)), Key::Escape);
    Button& yes = Ui::TextButton(row, "txtDeleteMapYes", "Delete", Bind(pop, &MapPopController::On_Delete),
                                 Theme::danger, "delete");
    // The listeners are added in the order delete, close, list. Listing has to come after the
    // deletion, or the refreshed list could still contain the map.
    yes.onClick.Add(pop, &MapPopController::On_Close);
    yes.onClick.Add(localMaps, &MapListLocalUserMaps::On_ListUserMaps);
    return window;
}

/// The map is named in the editor's form; here an administrator only sees where the last clone came from.
class CloneOrigin : public Component {
public:
    Ref<Object> fields;
    // Reads the mode whenever the window is enabled, not once at build time, so a change made in
    // the administrator's settings shows the next time the dialog opens.
    void OnEnable() override { fields->SetActive(AdminSO::i->isAdminMode); }
};

Object& BuildSendPanel(Object& canvas, MapPopController& pop) {
    const auto [window, card] =
        Ui::Dialog(canvas, "SendMap", "Publish your map", 560, [&pop] { pop.pnlSend->SetActive(false); });
    Thumbnail(card, 270);
    Ui::Paragraph(card, "txtSendMapBody",
                  "It opens in the editor, where you name it and send it. You must have reached its finish yourself.");

    Object& origin = Ui::Row(card, "CloneOrigin");
    window.Add<CloneOrigin>().fields = origin;
    for (const char* name : {"inputMapName", "inputNickName"}) {
        InputField& field = Ui::Field(origin, name, "");
        // The fields are for display; the player cannot type in them.
        field.interactable = false;
        field.Area().Grow();
    }
    Ui::Label(card, "txtResult", "").SetActive(false);

    Object& row = Ui::Row(card, "Choices");
    Ui::TextButton(row, "txtSeeNewMaps", "See new maps", Bind(pop, &MapPopController::showNewMaps));
    Ui::Shortcut(Ui::PrimaryButton(row, "txtSendMapGo", "Continue", Bind(pop, &MapPopController::On_SendEditor)),
                 Key::Enter);
    return window;
}

void BuildPopUp(Object& card, MapPopController& pop) {
    pop.txtMapName = Ui::Label(card, "LocalMapTitle", "", Theme::title);
    Object& row = Ui::Row(card, "Body", Theme::padding);
    pop.preview = Thumbnail(row, 400);
    pop.noThumbnail = NoMapPicture();

    Object& actions = Ui::Column(row, "Actions");
    Ui::Area(actions).Grow();
    Ui::Shortcut(
        Ui::PrimaryButton(actions, "txtLocalPlay", "Play", Bind(pop, &MapPopController::On_Play), "play_arrow"),
        Key::Enter);
    Ui::TextButton(actions, "txtLocalEdit", "Edit", Bind(pop, &MapPopController::On_Edit), Theme::raised, "edit");
    // Dereferences pnlSend here, while building, not on the click. On a click the dialog is shown
    // first and On_SendConfirm called second. The delete button below works the same way with
    // pnlDelete.
    Ui::TextButton(actions, "txtLocalSend", "Publish",
                   Ui::Both(Ui::Show(*pop.pnlSend), Bind(pop, &MapPopController::On_SendConfirm)), Theme::raised,
                   "cloud_upload");
    Ui::TextButton(actions, "txtLocalDelete", "Delete",
                   Ui::Both(Ui::Show(*pop.pnlDelete), Bind(pop, &MapPopController::On_DeleteConfirm)), Theme::danger,
                   "delete");
}

}  // namespace

void BuildLocalMapScreens(const MenuParts& menu) {
    Object& canvas = Canvas::Create("CanvasMapPop", Theme::Order::dialogs);
    // The canvas is switched off while the LocalMap window in it is switched on below. Activating
    // the canvas is then enough to show the pop-up, and the delete and publish dialogs stay hidden
    // until asked for.
    canvas.SetActive(false);
    auto& pop = canvas.Add<MapPopController>();
    pop.mlcc = menu.list;
    menu.localMaps.cc = menu.list;
    menu.localMaps.mpc = pop;
    // Once the local maps have been listed, the top bar is told to prepare the canvases;
    // BuildMainPage's Build button relies on this path too.
    menu.localMaps.onListed.Add(menu.topBar, &CanvasTopButtons::PrepareCanvases);

    const auto [window, card] = Ui::Dialog(canvas, "LocalMap", "", 760, Bind(pop, &MapPopController::On_Close));
    window.SetActive(true);
    pop.pnlDelete = BuildDeletePanel(canvas, pop, menu.localMaps);
    pop.pnlSend = BuildSendPanel(canvas, pop);
    BuildPopUp(card, pop);
}
