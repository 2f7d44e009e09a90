/*
 * Builds the administrator's two dialogs, one acting on a single map and one for the token and
 * modes, plus the settings button that leads to them. AdminDialog gives each dialog a canvas
 * carrying an AdminApi, and the component on the window then finds that client through its
 * parents. The builders create widgets, store references to them in AdminUI or AdminConfigCanvas,
 * and bind clicks to those components, which do the actual work.
 */
#include "scenes/catalogue/AdminScreens.h"

#include "game/catalogue/AdminApi.h"
#include "game/catalogue/AdminConfigCanvas.h"
#include "game/catalogue/MapListLocalUserMaps.h"
#include "game/multiplayer/JoinSetup.h"
#include "scenes/player/SettingsScreen.h"
#include "scenes/theme/Builders.h"

namespace {

constexpr float buttonWidth = 250;

/// A dialog that closes itself, on a canvas of its own with a web client.
Ui::DialogParts AdminDialog(const std::string& name, std::string title) {
    // The name is used twice: "AdminMap" gives a canvas called CanvasAdminMap and, below, the
    // window AdminMap inside it.
    Object& canvas = Canvas::Create("Canvas" + name, Theme::Order::dialogs + 1);
    canvas.Add<AdminApi>();
    // The window does not exist yet when this action is made, so it is looked up by name at the
    // moment of closing. Renaming the window or moving it off the canvas would break the lookup.
    // The name is captured by copy because the parameter is gone by then.
    return Ui::Dialog(canvas, name, std::move(title), 800, [&canvas, name] { canvas.Child(name).SetActive(false); });
}

// The share weighs fields against each other within a row. With 2 for the season and 1 for its
// position, 300 units of spare width split into 200 and 100.
InputField& GrowingField(Object& row, const std::string& name, std::string hint, float share = 1) {
    InputField& field = Ui::Field(row, name, std::move(hint));
    field.Area().Grow(share);
    return field;
}

// Does not grow, so the fields in the row get the remaining width and the buttons of successive
// rows line up.
void EndButton(Object& row, const std::string& textName, std::string text, Ui::Action action) {
    Ui::TextButton(row, textName, std::move(text), std::move(action))
        .Area()
        .Grow(0)
        .Sized(buttonWidth, Theme::controlHeight);
}

/// Holds what the service answered, however long that is.
Text& ReplyBox(Object& card, const std::string& name, TextStyle style) {
    // The height is fixed, so a long reply does not push the rows below it about; the text wraps
    // inside instead.
    Object& box = Ui::Panel(card, "Reply", Theme::well).Area().Sized(0, 76).Owner();
    style.wrap = true;
    Text& reply = Ui::Label(box, name, "", style);
    reply.Area().Fill({16, 6});
    return reply;
}

void BuildMapInfo(Object& card, AdminUI& panel) {
    panel.txtMapname = Ui::Label(card, "AdminMapName", "", Theme::title);
    Object& row = Ui::Row(card, "panelMapInfo", 8);
    row.Require<Stack>().along = Align::Center;
    Ui::Icon(row, "person", 20, Theme::muted);
    panel.txtNick = Ui::Label(row, "AdminMapNick", "", Theme::caption);
    Ui::Icon(row, "tag", 20, Theme::muted);
    panel.txtMapID = Ui::Label(row, "AdminMapId", "", Theme::caption);
}

// Deleting takes two clicks. The first button sends nothing and merely brings up the confirmation
// and its cancel button; the request starts from On_DeleteConfirm.
void BuildDeletion(Object& card, AdminUI& panel) {
    Object& row = Ui::Row(card, "Deletion");
    // Made without an action, since what it has to show is created after it; its listener is added
    // further down.
    Button& ask = Ui::TextButton(row, "txtAdminDelete", "Delete map", {}, Theme::raised, "delete");
    Button& confirm = Ui::TextButton(row, "txtAdminDeleteConfirm", "Delete for good",
                                     Bind(panel, &AdminUI::On_DeleteConfirm), Theme::danger);
    Button& cancel = Ui::TextButton(row, "txtAdminDeleteCancel", "Cancel", {});
    // Of a fixed width, so that the confirmation does not appear under a second click.
    ask.Area().Grow(0).Sized(buttonWidth, Theme::controlHeight);
    panel.btnDeleteConfirm = confirm.Owner();
    panel.btnCancel = cancel.Owner();

    ask.onClick.Add(Ui::Both(Ui::Show(confirm.Owner()), Ui::Show(cancel.Owner())));
    // Either answer puts both buttons away again, so another deletion has to start from "Delete
    // map".
    for (Button* answer : {&confirm, &cancel})
        answer->onClick.Add(Ui::Both(Ui::Hide(confirm.Owner()), Ui::Hide(cancel.Owner())));
}

}  // namespace

AdminUI& BuildAdminMapPanel() {
    // The title is empty because BuildMapInfo adds a label for the map's name in title style.
    const auto [window, card] = AdminDialog("AdminMap", "");
    // On the window, so that closing it drops the replies that are still due for this map.
    auto& panel = window.Add<AdminUI>();
    // Finds the client that AdminDialog put on the canvas, so the window has to stay beneath that
    // canvas.
    panel.adminApi = window.GetInParents<AdminApi>();
    panel.canvasAdmin = window;
    BuildMapInfo(card, panel);

    Object& featured = Ui::Row(card, "Featured");
    panel.inpFeatured = GrowingField(featured, "inpAdminFeatured", "Featured value");
    EndButton(featured, "txtAdminFeature", "Set featured", Bind(panel, &AdminUI::On_Featured));

    Object& season = Ui::Row(card, "Season");
    panel.inpSeasonName = GrowingField(season, "inpAdminSeason", "Season", 2);
    panel.inpSeasonMapIdx = GrowingField(season, "inpAdminSeasonIndex", "Position");
    EndButton(season, "txtAdminPlace", "Put in season", Bind(panel, &AdminUI::On_Season));

    Object& more = Ui::Row(card, "More");
    Ui::TextButton(more, "txtAdminClone", "Clone to my maps", Bind(panel, &AdminUI::On_Clone), Theme::raised,
                   "content_copy");
    panel.btnSeasonDelete = Ui::TextButton(more, "txtSeasonDelete", "", Bind(panel, &AdminUI::On_SeasonDelete)).Owner();
    // A text button's label is a child named after the text name it was given. Both strings must
    // therefore stay equal, or the lookup no longer finds the label. Its wording starts empty and
    // is left to the panel.
    panel.txtSeasonDelete = panel.btnSeasonDelete->Child("txtSeasonDelete").Require<Text>();

    BuildDeletion(card, panel);
    panel.txtRes = ReplyBox(card, "AdminReply", Theme::Rich(Theme::caption));
    panel.goFailed = Ui::Paragraph(card, "txtAdminFailed", "The request failed. Check your connection and your token.",
                                   Theme::Tinted(Theme::body, Theme::danger.Lighter(0.25f)))
                         .Owner();
    return panel;
}

Object& BuildAdminSettings(MapListLocalUserMaps& localMaps) {
    const auto [window, card] = AdminDialog("AdminSettings", "Administrator");
    auto& settings = window.Add<AdminConfigCanvas>();
    settings.adminApi = window.GetInParents<AdminApi>();

    Object& token = Ui::Row(card, "Token");
    settings.inpAdminAuth = GrowingField(token, "inpAdminAuth", "Token");
    settings.inpAdminAuth->masked = true;
    settings.inpAdminAuth->characterLimit = 4096;
    // Submitting the field and pressing Verify run the same handler.
    settings.inpAdminAuth->onSubmit.Add(settings, &AdminConfigCanvas::On_VerifyClick);
    EndButton(token, "txtAdminVerify", "Verify", Bind(settings, &AdminConfigCanvas::On_VerifyClick));
    settings.txtVerifyResult = ReplyBox(card, "AdminVerifyResult", Theme::caption);

    // Makes a switch with an empty caption and returns its Text, so that the settings component
    // can write the current mode on it. The init-capture names card because a structured binding
    // could not be captured directly before C++20.
    const auto modeSwitch = [&, &card = card](const char* textName, void (AdminConfigCanvas::*toggle)()) -> Text& {
        return Ui::TextButton(card, textName, "", Bind(settings, toggle), Theme::raised, "swap_horiz")
            .Owner()
            .Child(textName)
            .Require<Text>();
    };
    settings.txtIsAdminMode = modeSwitch("txtIsAdminMode", &AdminConfigCanvas::On_AdminToggleClick);
    settings.txtIsTestSceneMode = modeSwitch("txtIsTestSceneMode", &AdminConfigCanvas::On_TestSceneModeToggleClick);
    // Unlike the switches above, this acts on the local map list, so localMaps has to live as long
    // as this window can be clicked.
    Ui::TextButton(card, "txtResetMapCounter", "Restart the numbering of my maps",
                   Bind(localMaps, &MapListLocalUserMaps::On_ResetCounter), Theme::raised, "restart_alt");
    return window;
}

void BuildAdminButton(const SettingsScreen& screen, std::function<void()> onClick) {
    screen.settings.adminButton =
        Ui::TextButton(screen.more, "txtAdminButton", "Administrator", std::move(onClick), Theme::raised, "shield")
            .Owner();
}

void BuildRunModeration(const SettingsScreen& screen) {
    // Without a room neither the panel nor the button is made. Otherwise the panel is built first,
    // as an argument, and the button is bound to its opening handler.
    if (JoinSetup::HasRoom()) BuildAdminButton(screen, Bind(BuildAdminMapPanel(), &AdminUI::On_AdminBtnClicked));
}
