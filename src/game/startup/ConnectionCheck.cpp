/*
 * Keeps the latest news of each connection step in process-wide storage and turns it into the
 * flags and rows of the connection screen. Report stores an outcome and raises thereIsNews; the
 * next Update then has TakeReports copy all the outcomes and refresh the canvas. Watch looks at
 * the flags twice and opens the screen if need be.
 */
#include "game/startup/ConnectionCheck.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "game/startup/ConnectionCheckCanvas.h"

namespace {

using Outcome = std::pair<ConnectionStatus, std::string>;

ProcessWide<std::map<ConnectionStep, Outcome>> reports;
ProcessWide<bool> thereIsNews{false};

}  // namespace

void ConnectionCheck::Report(ConnectionStep step, ConnectionStatus status, std::string error) {
    (*reports)[step] = {status, std::move(error)};
    thereIsNews = true;
}

void ConnectionCheck::Start() { StartRoutine(Watch()); }

void ConnectionCheck::Update() {
    if (thereIsNews) TakeReports();
}

// A room that failed is told of once.
void ConnectionCheck::OnDestroy() { reports->erase(ConnectionStep::Socket); }

void ConnectionCheck::TakeReports() {
    using enum ConnectionStatus;
    thereIsNews = false;
    // A step that has not reported yet is added to the map here, as Unset with no error.
    std::tie(statusConfig, errConfig) = (*reports)[ConnectionStep::Config];
    std::tie(statusServers, errServers) = (*reports)[ConnectionStep::Servers];
    std::tie(statusSocket, errSocket) = (*reports)[ConnectionStep::Socket];

    // Both flags can be false at once: with the configuration fetched and the servers on Wait,
    // nothing has failed, but not all is done.
    isErr = statusConfig == Fail || statusServers == Fail || statusSocket == Fail;
    // There is no socket until the player enters a room, so only its failure counts.
    allOK = statusConfig == Success && statusServers == Success && statusSocket != Fail;
    connectionCheckCanvas->ConnectionStatusChanged(*this);
}

Routine ConnectionCheck::Watch() {
    Log::Info("ConnectionCheck  started");
    Log::Info("started conncheck");
    TakeReports();

    // Update goes on during the waits, so each look sees the latest flags. After 1 second only a
    // failure opens the screen; after 5 in all, an unfinished configuration or servers step does
    // too.
    co_await Seconds(1);
    if (isErr) connectionCheckCanvas->SetActive(true);
    Log::Info("{}", isErr ? "ConnectionCheck isErr" : "ConnectionCheck isErr passed");

    co_await Seconds(4);
    if (!allOK) connectionCheckCanvas->SetActive(true);
    Log::Info("{}", allOK ? "ConnectionCheck !allOK passed" : "ConnectionCheck !allOK");
}
