/*
 * Fills the score window and passes its buttons on to the managers that act on them. RefreshUI
 * writes the time, map and nick, while ScoreboardTitle picks the heading. UpdateScores takes the
 * server's list separately: each entry goes through ReadScore into a ScoreData and from there into
 * a copy of the template row.
 */
#include "game/player/ScoreBoardCanvas.h"

#include "engine/data/Strings.h"
#include "game/ads/SkipLevelAds.h"
#include "game/maps/ActiveMapSO.h"
#include "game/multiplayer/GameInviteFriend.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/multiplayer/JoinCanvas.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/player/FlagsSelectCanvas.h"
#include "game/player/GameButonManager.h"
#include "game/player/GameScene.h"
#include "game/player/ScoreBoxItem.h"
#include "game/player/SeasonNextMap.h"
#include "game/player/TimeManager.h"

namespace Kestro::Game {

namespace {

constexpr double titleLockSeconds = 2;

/// Stricter than a record: all four entries must be there, each a text or null.
ScoreData ReadScore(const Json& row) {
    const auto text = [&](const std::string& key) -> std::string {
        const Json* value = row.Find(key);
        // A missing key throws, which costs the list this one row; a null becomes an empty text.
        if (!value) throw JsonError("No \"" + key + "\"");
        return value->IsNull() ? "" : value->AsString();
    };
    // The order must follow the fields of ScoreData, since all four are strings and a swap would
    // still compile.
    return {text("flag"), text("nick"), text("time"), text("rank")};
}

std::string MapName() {
    // In a room its name stands for the map; otherwise the file name does, without folder and
    // extension.
    if (JoinSetup::HasRoom()) return SO::GameNetworkSO::i->serverRoom;
    return Path(SO::ActiveMapSO::i->activeMapFileName).stem();
}

}  // namespace

void ScoreBoardCanvas::Start() {
    Log::Info("FlagsSelectCanvas.i: {}", flagsSelectCanvas->Owner().name);
    // Set once here; RefreshUI does not touch the flag.
    imgFlag->sprite = flagsSelectCanvas->getFlagSpriteFromName(Prefs->SelectedFlag());
}

void ScoreBoardCanvas::RefreshUI() {
    m_time->text = fmt::format("<b>{}</b>", timeManager->RenderTime());
    m_map->text = fmt::format("<b>{}</b>", RichText::Literal(Strings::Upper(MapName())));
    ShowNick();
}

// Apart from RefreshUI, so that a changed nick can be shown without reading the clock again.
void ScoreBoardCanvas::ShowNick() { m_playertxt->text = Prefs->ServerNick(); }

void ScoreBoardCanvas::ScoreboardTitle(int i) {
    // The first title wins: a death reported one second after a finish leaves the crown up. An
    // index that is neither title changes nothing on screen but still sets the lock.
    if (!sboard_titleLock && (i == kingTitle || i == deathTitle)) {
        for (const auto& part : {m_kingImg, m_kingText}) part->SetActive(i == kingTitle);
        for (const auto& part : {m_deathImg, m_deathText}) part->SetActive(i == deathTitle);
    }
    sboard_titleLock = true;
    After(titleLockSeconds, &ScoreBoardCanvas::LockSboardTitle);
}

void ScoreBoardCanvas::ShowTryTwo(bool show) {
    tryButton->SetActive(!show);
    tryTwoButton->SetActive(show);
}

void ScoreBoardCanvas::UpdateScores(const Json::Array& scores) {
    Log::Info("UpdateScores List {}", Json(scores).Text());
    for (Object* row : ScoresContent->Children())
        if (row != goScoreBoxItem.Get()) row->Destroy();

    int rows = 0;
    for (const Json& element : scores) {
        if (!element.IsObject()) {
            Log::Error("sc null");
            continue;
        }
        try {
            // Read before the copy is made, so an unreadable entry leaves no half-filled row
            // behind.
            const ScoreData score = ReadScore(element);
            auto& row = goScoreBoxItem->Copy(ScoresContent.Get()).Require<ScoreBoxItem>();
            row.SetActive(true);
            row.setData(score);
            // Counted only for rows that were built: if the second of three entries is unreadable,
            // the others get places 1 and 2.
            row.place->text = std::to_string(++rows);
        } catch (const JsonError& error) {
            Log::Warning("UpdateScores error:");
            Log::Warning("{}", error.what());
            Log::Warning("{}", element.Text());
        }
    }
    // Also shown when entries came but none could be read.
    noScores->SetActive(rows == 0);
}

void ScoreBoardCanvas::On_TryAgain() {
    buttonManager->TryAgain();
    gameScene->SpawnChar();
}

void ScoreBoardCanvas::On_CheckpointButton() {
    buttonManager->CheckpointButton();
    gameScene->SpawnCheckpoint();
}

// The text is merely a label for the log.
void ScoreBoardCanvas::On_NextLevelButton() { seasonNextMap->GoToNextLevel("On_NextLevelButtonRoutine"); }

void ScoreBoardCanvas::On_MainMenuButton() { buttonManager->GoMainMenu(); }

void ScoreBoardCanvas::On_JoinButton() {
    canvasJoin->Open();
    buttonManager->CloseWindow("scoreboard");
}

void ScoreBoardCanvas::On_InviteButton() { gameInviteFriend->Invite(); }
void ScoreBoardCanvas::On_SkipLevelButton() { skipLevelAds->On_SkipLevel_Clicked(); }

void ScoreBoardCanvas::On_FlagImgClicked() { flagsSelectCanvas->SetActive(true); }

}  // namespace Kestro::Game
