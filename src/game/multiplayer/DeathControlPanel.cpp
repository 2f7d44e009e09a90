/*
 * Adds a line by copying the template under the panel; each copy expires by its own timer.
 */
#include "game/multiplayer/DeathControlPanel.h"

#include "engine/data/Strings.h"

void Kestro::Game::DeathControlPanel::AddDeath(const std::string& name) {
    Object& line = panelItem->Copy(&Owner());
    line.Require<DeathControlPanelItem>().txt_namedeath->text = Strings::OneLine(name);
    line.DestroyAfter(DestroyTime);
}
