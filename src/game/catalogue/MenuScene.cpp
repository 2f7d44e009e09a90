/*
 * Registers itself as the current menu, then fetches the seasons and passes them on to the season
 * list, the main menu and the top buttons. The connection status is reported before the fetch and
 * again with its outcome. After a successful fetch the new maps may be opened, by raising the
 * click of their button.
 */
#include "game/catalogue/MenuScene.h"

#include "engine/platform/UrlOpener.h"
#include "engine/ui/Control.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/catalogue/CanvasMainMenu.h"
#include "game/catalogue/CanvasSeasonList.h"
#include "game/catalogue/CanvasTopButtons.h"
#include "game/catalogue/ListStatus.h"
#include "game/catalogue/SeasonsSO.h"
#include "game/startup/ConnectionCheck.h"
#include "game/startup/PrefsSO.h"

void MenuScene::Start() {
    i = this;
    StartRoutine(Open());
}

Routine MenuScene::Open() {
    ConnectionCheck::Report(ConnectionStep::Servers, ConnectionStatus::Wait);
    try {
        co_await seasonsApi->FetchSeasons([this](const SeasonsApiSO::Seasons& seasons) {
            ConnectionCheck::Report(ConnectionStep::Servers, ConnectionStatus::Success);
            canvasSeasonsList->Reload(seasons);
            // Without a featured season its buttons keep the list that the scene gave them.
            if (!seasonsSo->featuredSeason.empty()) {
                canvasMainMenu->SetFeaturedSeason(seasonsSo->featuredSeason);
                canvasTopButtons->SetFeaturedSeason(seasonsSo->featuredSeason, seasonsSo->featuredSeasonName);
            }
            // This and the session start do not depend on a featured season, but a failed fetch
            // skips both.
            prefsSo->NickEmptyControl();
            analytics->StartSession(*this);
        });
    } catch (const RoutineFailure& failure) {
        ConnectionCheck::Report(ConnectionStep::Servers, ConnectionStatus::Fail, failure.what());
        co_return canvasSeasonsList->status->Show(ListStatus::State::Failed);
    }

    // Reading the flag does not clear it; OnDisable does that when the menu goes away.
    if (!*showNewMapsList) co_return;
    co_await EndOfFrame();
    newButton->onClick.Raise();
}

void MenuScene::On_PrivacyPolicy() { OpenUrl(privacyUrl); }
