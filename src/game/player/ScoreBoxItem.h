#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerRanksSO.h"

class FlagsSelectCanvas;

/// One finisher, as the room server lists him.
struct ScoreData {
    std::string flag, nick, time, rank;
};

/// A row of the score list.
class ScoreBoxItem : public Component {
public:
    Asset<Kestro::SO::PlayerRanksSO> playerRankSO;
    Ref<FlagsSelectCanvas> canvasFlags;
    Ref<Image> flag, imgRank;
    Ref<Text> place, nick, time, txtRank;

    void setData(const ScoreData& s);
};
