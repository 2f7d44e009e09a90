#pragma once

#include <string>

#include "engine/core/Component.h"

class ConnectionCheckCanvas;

enum class ConnectionStatus { Unset, Wait, Success, Fail };

enum class ConnectionStep {
    Config,   ///< The login's fetch of the remote configuration.
    Servers,  ///< The menu's first request to the catalogue.
    Socket,   ///< The connection to the last room.
};

/// Follows the steps that bring the game online, and opens the connection screen when one fails or takes too long.
class ConnectionCheck : public Component {
public:
    /// The steps run in different scenes, so their news is kept for whichever check comes next.
    static void Report(ConnectionStep step, ConnectionStatus status, std::string error = "");

    Ref<ConnectionCheckCanvas> connectionCheckCanvas;

    ConnectionStatus statusConfig{}, statusServers{}, statusSocket{};
    std::string errConfig, errServers, errSocket;
    bool allOK = false;
    bool isErr = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeReports();
    Routine Watch();
};
