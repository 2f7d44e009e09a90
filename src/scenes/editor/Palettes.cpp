/*
 * Builds the editor's two choosing windows, one for colours and one for items, each on a hidden
 * canvas of its own. Each gets a content area with a grid, and a template that says how an entry
 * looks and what a click on it calls. The entries then follow the builder's state by themselves: a
 * small component on each compares it with what is selected and sets the width of its ring.
 */
#include "scenes/editor/EditorParts.h"

namespace {

struct Mark {
    const char *name, *icon;
    Color color;
    const char *textName, *text;
};

// Feeds both the legend and the entries of the item palette, so that a mark means the same in
// both.
constexpr Mark marks[]{
    {"typeWin", "emoji_events", Theme::primary.Darker(0.12f), "txtMarkFinish", "Finish"},
    {"typeDeath", "whatshot", Theme::danger, "txtMarkDeadly", "Deadly"},
    {"typeCheckpoint", "flag", Theme::good, "txtMarkCheckpoint", "Checkpoint"},
};

// The radius of 13 is half the size of 26, which makes the panel a disc. The widget is given back
// so that an entry can pin it to a corner, while the legend leaves it to its row.
Widget& BuildMark(Object& parent, const Mark& mark) {
    Image& disc = Ui::Panel(parent, mark.name, mark.color, 13);
    Ui::Icon(disc.Owner(), mark.icon, 18);
    return disc.Area().Sized(26, 26);
}

void BuildLegend(Object& card) {
    Object& legend = Ui::Row(card, "Legend", 8);
    for (const Mark& mark : marks) {
        BuildMark(legend, mark);
        Ui::Label(legend, mark.textName, mark.text, Theme::caption);
        // Sets each pair of mark and text apart from the next, so that a text is not read with the
        // mark after it.
        Widget::Create(legend, "Gap").Sized(10, 0);
    }
    Ui::Label(legend, "txtPortalsInPairs", "Two portals of one colour make a pair",
              Theme::Aligned(Theme::caption, Align::End))
        .Area()
        .Grow();
}

/// Rings the swatch that the slot being painted wears now.
class ChosenSwatch : public Component {
public:
    Ref<ColorsCanvas> palette;

    void LateUpdate() override {
        // An entry without its item data, or a palette not yet joined to the builder, is left as
        // it is.
        const auto* swatch = Owner().Get<ColorsCanvasItem>();
        if (!swatch || !palette->buildSystem) return;
        const std::vector<int>& worn = palette->buildSystem->selectedColorIds;
        // With worn colours {19, 30} and a `colorIdx` of 1, the swatch of colour 30 is ringed. An
        // index outside the list, such as -1 or 2, rings none.
        const bool chosen = palette->colorIdx >= 0 && palette->colorIdx < std::ssize(worn) &&
                            worn[palette->colorIdx] == swatch->colorId;
        auto& face = Owner().Require<Image>();
        face.borderWidth = chosen ? 4 : 0;
        const Color& c = swatch->color;
        // A dark ring on a light swatch and a white one on the rest, by a weighted brightness:
        // white gives 1, above 0.8, and gets ink, while pure green gives 0.6 and gets white.
        face.borderColor = 0.3f * c.r + 0.6f * c.g + 0.1f * c.b > 0.8f ? Theme::ink : Theme::white;
    }
};

/// Rings the entry of what the builder holds now.
class ChosenItem : public Component {
public:
    Ref<BlocksCanvas> palette;

    void LateUpdate() override {
        const auto* entry = Owner().Get<BlocksCanvasItem>();
        if (!entry || !palette->buildSystem) return;
        // Compares the prefab objects themselves, not their names.
        const bool chosen = palette->buildSystem->selectedItem.Get() == entry->item.prefab.Get();
        // Only the width changes here, as the template has already set the ring's colour.
        Owner().Require<Image>().borderWidth = chosen ? 3 : 0;
    }
};

ColorsCanvas& BuildColorPalette() {
    auto& palette = HiddenCanvas("CanvasColors").Add<ColorsCanvas>();
    Object& card =
        SoleDialog(palette.Owner(), "Colors", "Choose a colour", 900, Bind(palette, &ColorsCanvas::On_Close));
    palette.content = Ui::Area(Ui::Group(card, "Swatches")).Fit(false, true).Owner();
    palette.content->Add<Grid>(12, 1, 8);
    // `palette` is itself a reference, so the capture is bound to the component on the canvas and
    // stays good after this function returns.
    palette.element = Object::Template("Color", &palette.Owner(), [&palette](Object& entry) {
        entry.Add<Widget>();
        auto& face = entry.Add<Image>(Color(), Theme::radius);
        face.lip = 4;
        entry.Add<Button>().onClick.Add(Bind(palette, &ColorsCanvas::On_ColorClicked, Ref<Object>(entry)));
        entry.Add<ChosenSwatch>().palette = palette;
    });
    return palette;
}

BlocksCanvas& BuildItemPalette() {
    auto& palette = HiddenCanvas("CanvasBlocks").Add<BlocksCanvas>();
    Object& card =
        SoleDialog(palette.Owner(), "Blocks", "Choose what to build", 1176, Bind(palette, &BlocksCanvas::On_Close));
    ScrollView& list = Ui::List(card, "Items");
    // Only the list has this fixed height. The legend is added to the card and not to the list's
    // content, so it does not scroll away with the items.
    list.Area().Sized(0, 514);
    palette.content = list.content->Owner();
    palette.content->Add<Grid>(13, 1, 6, Insets(0, 0, 10, 0));
    BuildLegend(card);

    palette.element = Object::Template("Item", &palette.Owner(), [&palette](Object& entry) {
        entry.Add<Widget>();
        entry.Add<Image>(Theme::raised.Lighter(0.22f), 12).borderColor = Theme::white;
        entry.Add<Button>().onClick.Add(Bind(palette, &BlocksCanvas::On_BlockClicked, Ref<Object>(entry)));
        entry.Add<ChosenItem>().palette = palette;
        // Starts without a picture. The size matches `cubeSide` in the block templates, for which
        // the blocks' pictures are drawn, so change the two together.
        Ui::Art(entry, "Picture", nullptr, {64, 64});
        for (const Mark& mark : marks) BuildMark(entry, mark).Place(Anchor::BottomRight, {2, 2}, {26, 26});
    });
    return palette;
}

}  // namespace

void BuildPalettes(const Editor& editor) {
    ColorsCanvas& colors = BuildColorPalette();
    colors.buildSystem = editor.builder;
    colors.buildScene = editor.scene;

    BlocksCanvas& items = BuildItemPalette();
    items.buildSystem = editor.builder;
    items.buildScene = editor.scene;
    // The item palette refers to the colour palette, which is why that one is built first.
    items.colorsCanvas = colors;

    editor.hud.CanvasColors = colors;
    // The HUD holds this palette by its object, but the colour palette by its component.
    editor.hud.CanvasBlocks = items.Owner();
}
