/*
 * Builds the map editor's on-screen controls and connects them to the editor's controllers.
 * Widgets fall into two groups, buildControls and playControls, which the HUD controller holds so
 * that it can switch them with the mode; the mode buttons, missions, corner buttons and banners
 * stand outside these groups. Buttons call the controllers through bound methods, most of them
 * with a key for the same action. Dialogs turn the map's input off while open and back on when
 * closed. BuildEditorHud must fill the groups before the corner is built, because that adds to
 * them.
 */
#include "game/editor/MissionBox.h"
#include "scenes/editor/EditorParts.h"
#include "scenes/player/HudParts.h"
#include "scenes/player/TouchButtons.h"

using Kestro::BuildSystem::BuildSystem;

namespace {

constexpr float top = 22;
constexpr Vec2 tileSize{92, 72};
// Also sets the keys, digits 1 to 3, and the number of swatches handed to CanvasColors.
constexpr int colorSlots = 3;

/// A button with an icon over its caption.
Object& Tile(Object& parent, const std::string& name, const std::string& icon, std::string text, Key key,
             Ui::Action action, Color color = Theme::glass) {
    // The key is attached to the button itself, so pressing it and clicking the tile run the same
    // action.
    Object& tile = Ui::Shortcut(Ui::BlankButton(parent, "btn" + name, std::move(action), color), key).Owner();
    Ui::Area(tile).Sized(tileSize.x, tileSize.y);
    Ui::Icon(tile, icon).Area().Place(Anchor::Top, {0, 11}, {28, 28});
    Ui::Label(tile, "txtEditor" + name, std::move(text), {.size = 14, .weight = 700, .align = Align::Center})
        .Area()
        .Band(Anchor::Bottom, 22, {4, 7});
    return tile;
}

Object& BuildCrosshair(Object& canvas) {
    Object& crosshair = Ui::Group(canvas, "Crosshair");
    // The first pass draws the bars 2 units larger, 22 by 4 and 4 by 22, as a rim. The white bars
    // follow and lie on top, so the cross stands out against light and dark blocks.
    for (const auto& [color, rim] : {std::pair(Theme::glass, 2.f), std::pair(Theme::white, 0.f)})
        for (Vec2 bar : {Vec2(20, 2), Vec2(2, 20)})
            Ui::Panel(crosshair, "Bar", color, 1).Area().Sized(bar.x + rim, bar.y + rim);
    return crosshair;
}

// Both faces lie in the same spot, answer to Tab and call On_Mode. Only one may be active at a
// time, or a single press could switch the mode twice.
void BuildModeButton(Object& canvas, BuildCanvasController& hud) {
    const auto face = [&](const char* textName, const char* text, Color color, const char* icon) -> Object& {
        Button& button =
            Ui::TextButton(canvas, textName, text, Bind(hud, &BuildCanvasController::On_Mode), color, icon);
        return Ui::Shortcut(button, Key::Tab).Area().Place(Anchor::Top, {0, top}, {210, Theme::controlHeight}).Owner();
    };
    hud.buildModeButton = face("txtEditorTestPlay", "Test play", Theme::primary, "play_arrow");
    hud.playModeButton = face("txtEditorBuild", "Build", Theme::accent, "build");
}

void BuildMissionBox(Object& canvas, BuildSystem& builder) {
    Object& box = Ui::Panel(canvas, "MissionBox", Theme::glass).Owner();
    Ui::Area(box).Place(Anchor::TopLeft, {Theme::margin, top}, {}).Fit(true, true);
    box.Add<Stack>(Direction::Down, 6, Insets(16, 12)).across = Align::Start;
    Ui::Label(box, "txtMissionTitle", "Before you can publish", {.size = 15, .color = Theme::primary, .weight = 800})
        .Area()
        .Fit(true, true);

    const auto task = [&](const char* textName, const char* text) -> Object& {
        Object& row = Ui::Area(Ui::Row(box, "Task", 8)).Fit(true, true).Owner();
        Ui::Icon(row, "radio_button_unchecked", 18);
        Ui::Label(row, textName, text, {.size = 17, .weight = 600});
        return row;
    };
    auto& missions = box.Add<MissionBox>();
    missions.addFinishProp = task("txtMissionAddFinish", "Place a finish block");
    missions.finishMapOnce = task("txtMissionFinishOnce", "Reach the finish in test play");
    // The box redraws its tasks whenever the builder reports a new test status, so it needs no
    // update of its own.
    builder.OnTestStatusSet.Add(missions, &MissionBox::Refresh);
}

void BuildBanners(Object& canvas, const Editor& editor) {
    // A column lets several banners show at once without covering one another. It begins at 22 +
    // 110 = 132, below the row of buttons at the top.
    Object& banners = Ui::Column(canvas, "Banners", 8);
    Ui::Area(banners).Place(Anchor::Top, {0, top + 110}, {900, 0});
    editor.scene.checkpointCanvas = BuildCheckpointBanner(banners);
    editor.scene.finishCanvas = BuildBanner(banners, "FinishBanner", "emoji_events", "txtTestPassed",
                                            "Finish reached! Save your map to publish it.", Theme::good);
    editor.builder.buildLimits->maxLimitPanel = BuildBanner(banners, "LimitBanner", "block", "txtLimitReached",
                                                            "No more of these fit in one map", Theme::danger);
}

/// The selected item and its colours.
Object& BuildHotbar(Object& canvas, BuildCanvasController& hud) {
    Object& bar = Ui::Area(Ui::Row(canvas, "Hotbar", 12)).Place(Anchor::Bottom, {0, 60}, {}).Fit(true, true).Owner();

    Button& item =
        Ui::BlankButton(bar, "btnChangeBlock", Bind(hud, &BuildCanvasController::On_ChangeBlock), Theme::glass);
    item.Area().Sized(88, 88);
    hud.selectedBlockImg = Ui::Art(item.Owner(), "SelectedItem", nullptr, {64, 64});
    // The block palette and the HUD share one picture, so a choice made in either shows here.
    // CanvasBlocks, like CanvasColors below, must be set before the HUD is built.
    hud.CanvasBlocks->Require<BlocksCanvas>().sprBtnBlockImg = hud.selectedBlockImg;
    Ui::Shortcut(item, Key::Space);

    for (int slot = 0; slot < colorSlots; ++slot) {
        Button& button = Ui::BlankButton(bar, fmt::format("btnColor{}", slot),
                                         Bind(hud, &BuildCanvasController::On_ChangeColor, slot), Theme::glass);
        button.Area().Sized(60, 60);
        Image& swatch = Ui::Panel(button.Owner(), "Swatch", {}, 9);
        swatch.Area().Fill(7);
        // Swatches are appended in slot order, so with a list that starts empty, the index of an
        // image equals the slot passed to On_ChangeColor.
        hud.CanvasColors->colorBtnImages.emplace_back(swatch);
        // Slots count from 0 and keys from 1: slot 0 answers to digit 1, slot 2 to digit 3.
        Ui::Shortcut(button, DigitKey(slot + 1));
    }
    return bar;
}

/// Under the right thumb, above the buttons that fly.
Object& BuildTools(Object& canvas, BuildSystem& builder) {
    Object& tools =
        Ui::Area(Ui::Column(canvas, "Tools")).Place(Anchor::Right, {Theme::margin, 0}, {tileSize.x, 0}).Owner();
    Tile(tools, "Add", "add_box", "Add", Key::MouseLeft, Bind(builder, &BuildSystem::On_AddBlock));
    Tile(tools, "Delete", "delete", "Remove", Key::MouseRight, Bind(builder, &BuildSystem::On_RemoveBlock));
    return tools;
}

// These are captions only; the keys themselves are handled elsewhere, so a changed binding must be
// changed here as well.
Object& BuildFlightHints(Object& parent) {
    Object& strip = BuildHintStrip(parent);
    AddKeyHint(strip, {Key::W, Key::A, Key::S, Key::D}, "txtHintFly", "Fly");
    AddKeyHint(strip, {Key::Q}, "txtHintUp", "Up");
    AddKeyHint(strip, {Key::E}, "txtHintDown", "Down");
    AddKeyHint(strip, {Key::LeftShift}, "txtHintFaster", "Faster");
    AddKeyHint(strip, {Key::Space}, "txtHintPalette", "Blocks and props");
    return strip;
}

/// A dialog that takes the controls away from the map while it is open.
struct Question {
    Object& card;
    Ui::Action open, close;
};

/// `onCancel` runs when the player closes it without an answer.
Question BuildQuestion(BuildScene& scene, const std::string& name, std::string title, Ui::Action onCancel = {}) {
    Object& canvas = HiddenCanvas("Canvas" + name);
    // Hiding the canvas and enabling the input belong together. An answer that stays in the editor
    // has to go through this action, or the map would remain without controls.
    const Ui::Action close = Ui::Both(Ui::Hide(canvas), Bind(scene, &BuildScene::EnableInput));
    // The cancel action is joined only to the dialog's own way of closing. The returned `close`
    // leaves it out, so a button that answers the question does not count as cancelling. An empty
    // action is tested for and skipped.
    return {SoleDialog(canvas, name, std::move(title), 640, onCancel ? Ui::Both(close, std::move(onCancel)) : close),
            Ui::Both(Ui::Show(canvas), Bind(scene, &BuildScene::DisableInput)), close};
}

/// Asked by the exit button and by the window's close button, when leaving would lose work.
void BuildWaysOut(const Editor& editor) {
    const Question leave = BuildQuestion(editor.scene, "LeaveEditor", "Leave without saving?",
                                         Bind(editor.hud, &BuildCanvasController::On_KeepEditing));
    Ui::Paragraph(leave.card, "txtLeaveEditorBody", "What you have built since you opened the map will be lost.");
    Object& answers = Ui::Row(leave.card, "Answers");
    // Leaves the editor altogether, so it does not close the dialog or give the input back first.
    Ui::TextButton(answers, "txtLeaveUnsaved", "Leave", Bind(editor.hud, &BuildCanvasController::On_Exit),
                   Theme::danger);
    // The dialog closes before the save starts. In the other order, a failed save could open its
    // own dialog and turn the input off, only for `close` to turn it on again beneath it.
    const Ui::Action save = Ui::Both(leave.close, Bind(editor.hud, &BuildCanvasController::On_SaveExit));
    Ui::Shortcut(Ui::PrimaryButton(answers, "txtSaveAndLeave", "Save and leave", save), Key::Enter);

    const Question failed = BuildQuestion(editor.scene, "SaveFailed", "The map was not saved");
    Ui::Paragraph(failed.card, "txtSaveFailedBody",
                  "The storage is full or cannot be written to. Your work is still here: make room and try again.");
    Ui::Shortcut(Ui::PrimaryButton(failed.card, "txtKeepBuilding", "Keep building", failed.close), Key::Enter);
    // The controller only raises these events; which dialog answers them is decided here.
    editor.hud.OnSaveFailed.Add(failed.open);
    editor.hud.OnLeaveAsked.Add(leave.open);
}

void BuildCorner(Object& canvas, const Editor& editor) {
    BuildCanvasController& hud = editor.hud;
    Object& row = Ui::Area(Ui::Row(canvas, "Corner", 10))
                      .Place(Anchor::TopRight, {Theme::margin, top}, {})
                      .Fit(true, true)
                      .Owner();
    Tile(row, "SpawnHere", "add_location", "Start here", Key::F, Bind(hud, &BuildCanvasController::On_SpawnHere));
    Tile(row, "SpawnMe", "replay", "To start", Key::R, Bind(hud, &BuildCanvasController::On_SpawnMe));
    Tile(row, "SaveExit", "save", "Save", Key::Enter, Bind(hud, &BuildCanvasController::On_SaveExit), Theme::good);
    Tile(row, "Exit", "home", "Exit", Key::M, Bind(hud, &BuildCanvasController::On_AskExit));
    BuildWaysOut(editor);

    // Two switches act on the checkpoint button: the group follows play mode, while the scene
    // holds the button itself, which starts hidden. It shows only when both are on.
    Object& inPlay = Ui::Group(canvas, "PlayTools");
    Object& checkpoint =
        Tile(inPlay, "Checkpoint", "flag", "Checkpoint", Key::C, Bind(editor.scene, &BuildScene::SpawnCheckpoint));
    Ui::Area(checkpoint).Place(Anchor::Right, {Theme::margin, 0}, tileSize);
    checkpoint.SetActive(false);
    editor.scene.checkpointButton = checkpoint;
    // Appended to a list that BuildEditorHud has already assigned. If this ran before that
    // assignment, the group would be dropped from the list and no longer follow the mode.
    hud.playControls.emplace_back(inPlay);
}

}  // namespace

void BuildEditorHud(const Editor& editor) {
    BuildCanvasController& hud = editor.hud;
    Object& canvas = Canvas::Create("CanvasBuild", Theme::Order::hud);
    // The HUD starts hidden when the flag asks for the map sending canvas instead.
    canvas.SetActive(!BuildScene::showMapSendCanvas);

    Object& hints = Ui::Group(canvas, "Hints");
    const TouchButtons touch = BuildTouchButtons(canvas, editor.rig.inputManager, &hints);
    // Inserted at the end and not assigned, which keeps controls that other builders have added
    // already, such as the aim marker. The braces evaluate from left to right, so the crosshair is
    // created first.
    hud.buildControls.insert(hud.buildControls.end(),
                             {BuildCrosshair(canvas), BuildHotbar(canvas, hud), BuildTools(canvas, editor.builder),
                              BuildFlightHints(hints), touch.flying});
    // This assignment replaces the whole list, so additions to playControls have to come after it.
    hud.playControls = {BuildKeyHints(hints), touch.jumping};

    BuildModeButton(canvas, hud);
    BuildMissionBox(canvas, editor.builder);
    BuildCorner(canvas, editor);
    BuildBanners(canvas, editor);
}
