/*
 * Builds the hidden window from which a map is published: a thumbnail beside two text fields, a
 * strip for the result, a button, and a cover that can be laid over them all. `MapSendCanvas` is
 * given a reference to each part that it reads or changes. Submitting a field and pressing the
 * button both end in its `On_Send`.
 */
#include "game/editor/MapSendCanvas.h"
#include "scenes/editor/EditorParts.h"

namespace {

// Follows the label, so that whatever writes the result need not know of the strip around it. It
// changes the opacity and leaves the object active, so the strip keeps its place in the card and
// this check goes on running.
class ShownWithText : public WidgetPart {
public:
    Ref<Text> label;

    void LateUpdate() override { Area().opacity = label->text.empty() ? 0 : 1; }
};

Image& BuildThumbnail(Object& row) {
    Object& frame = Ui::Panel(row, "Thumbnail", Theme::well).Area().Sized(330, 220).Owner();
    Ui::Spinner(frame, "Spinner");
    Image& picture = Ui::Panel(frame, "mapImage", {});
    picture.fit = Image::Fit::Cover;
    // Off at first, which leaves the spinner in view until there is a picture to show.
    picture.SetActive(false);
    return picture;
}

Object& BuildSendingCover(Object& card) {
    Widget& cover = Ui::Panel(card, "SendingMap", Theme::scrim, Theme::cardRadius).Area();
    // Out of the layout, so that the card does not give it a row of its own, and blocking the
    // pointer, so that the form beneath cannot be clicked.
    cover.ignoreLayout = cover.blocksPointer = true;
    Ui::Spinner(cover.Owner(), "Spinner", 72);
    cover.SetActive(false);
    return cover.Owner();
}

}  // namespace

void BuildUploadForm(const Editor& editor) {
    auto& form = HiddenCanvas("CanvasMapSend").Add<MapSendCanvas>();
    Object& card = SoleDialog(form.Owner(), "MapSend", "Publish your map", 800, Bind(form, &MapSendCanvas::On_Close));
    form.inputManager = editor.rig.inputManager;
    editor.scene.mapSendCanvas = form;

    Object& row = Ui::Row(card, "Details", 24);
    form.mapImage = BuildThumbnail(row);
    Object& fields = Ui::Area(Ui::Column(row, "Fields", 10)).Grow().Owner();
    const auto field = [&](const char* captionName, const char* caption, const char* name,
                           const char* hint) -> InputField& {
        Ui::Label(fields, captionName, caption, Theme::caption);
        InputField& input = Ui::Field(fields, name, hint);
        // Wider than both hints: a map name of 25 characters still fits in the field, so the
        // hinted lengths are not enforced here.
        input.characterLimit = 40;
        input.onSubmit.Add(form, &MapSendCanvas::On_Send);
        return input;
    };
    form.inputMapName = field("txtSendMapName", "Map name", "inputSendMapName", "3 to 20 characters");
    form.inputNickName = field("txtSendNick", "Made by", "inputSendNick", "3 to 15 characters");

    // On a light strip, where both the red and the green of a result can be read.
    Object& strip = Ui::Panel(card, "Result", Theme::white).Area().Sized(0, 56).Owner();
    form.txtResult =
        Ui::Label(strip, "txtResult", "",
                  {.size = 19, .color = Theme::ink, .weight = 700, .align = Align::Center, .wrap = true, .rich = true});
    form.txtResult->Area().Fill({12, 2});
    // Copies the reference to the label, so it has to come after `txtResult` is set.
    strip.Add<ShownWithText>().label = form.txtResult;

    form.btnSend = Ui::Shortcut(
        Ui::PrimaryButton(card, "txtPublishMap", "Publish", Bind(form, &MapSendCanvas::On_Send), "cloud_upload"),
        Key::Enter);
    form.canvasLoading = BuildSendingCover(card);
}
