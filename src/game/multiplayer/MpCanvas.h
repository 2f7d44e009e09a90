#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Kestro::Game {

/// The room's banners: who holds the best time (the king), and notices from the server.
class MpCanvas : public Component {
public:
    Ref<Text> txtKingKose, txtKingOrta, txtInfo;  ///< "Kose" is the corner, "orta" the centre.
    Ref<Object> panelKingKose, panelKingOrta, goInfo;

    /// "Show info", for `sure` seconds if `hide` is set. Every notice leads back to the menu.
    void InfoGoster(const std::string& info, float sure, bool hide);

    /// "Set up the level's end": announces a new king.
    void MultiLevelSonuAyarla(const std::string& nick);

    void OnCreate() override;
};

}  // namespace Kestro::Game
