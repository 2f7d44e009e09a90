#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/startup/ConnectionCheck.h"

/// The connection screen: a row for each step, with an icon and a message.
class ConnectionCheckCanvas : public Component {
public:
    Ref<Image> imgConfig, imgServers, imgSocket;
    Ref<Text> txtConfigMessage, txtServersMessage, txtSocketMessage;
    Ref<Button> btnRetry;
    Sprite iconWait, iconSuccess, iconFail;
    Color colorSuccess, colorFail, colorWait;

    void ConnectionStatusChanged(const ConnectionCheck& cc);

    /// The whole boot again.
    void On_Retry();
    void On_Close() { SetActive(false); }

private:
    void ShowRow(Image& icon, Text& message, ConnectionStatus status, const std::string& error) const;
};
