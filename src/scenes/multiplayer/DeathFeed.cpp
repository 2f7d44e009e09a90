/*
 * Builds the feed of deaths, a clipped column whose `DeathControlPanel` gets a line template with
 * a skull and a name.
 */
#include "scenes/multiplayer/DeathFeed.h"

#include "scenes/theme/Builders.h"

using namespace Kestro::Game;

namespace {

void BuildLine(Object& line) {
    line.Add<Widget>().Sized(0, 30).Fit(true, false);
    line.Add<Image>(Theme::glass, 15);
    line.Add<Stack>(Direction::Right, 6, Insets(8, 0, 14, 0));
    Ui::Art(line, "Skull", Texture::Load("art/skull.svg"), Vec2(22));
    line.Add<DeathControlPanelItem>().txt_namedeath = Ui::Label(line, "DeathNick", "", {.size = 16, .weight = 700});
}

}  // namespace

DeathControlPanel& BuildDeathFeed(Object& canvas) {
    Object& feed = Ui::Group(canvas, "DeathFeed");
    // Lines are 30 high with gaps of 4, so six of them fill the 200 exactly: 6 * 30 + 5 * 4.
    Ui::Area(feed).Place(Anchor::Right, {Theme::margin, 0}, {260, 200}).clipsChildren = true;
    // Lines are as wide as their names; this keeps them flush with the right edge.
    feed.Add<Stack>(Direction::Down, 4).across = Align::End;

    auto& panel = feed.Add<DeathControlPanel>();
    panel.panelItem = Object::Template("DeathLine", nullptr, BuildLine);
    return panel;
}
