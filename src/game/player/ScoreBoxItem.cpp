/*
 * Fills one row of the score list from texts.
 */
#include "game/player/ScoreBoxItem.h"

#include "engine/data/Numbers.h"
#include "game/player/FlagsSelectCanvas.h"

void ScoreBoxItem::setData(const ScoreData& s) {
    flag->sprite = canvasFlags->getFlagSpriteFromName(s.flag);
    nick->text = s.nick;
    time->text = s.time;

    const std::optional<int> rank = ParseInt(s.rank);
    // A rank that does not parse hides picture and number together.
    imgRank->SetActive(rank.has_value());
    txtRank->SetActive(rank.has_value());
    // Badge holds odd ranks within 1 and 999.
    if (rank) playerRankSO->Badge(*rank).ShowOn(*imgRank, *txtRank);
}
