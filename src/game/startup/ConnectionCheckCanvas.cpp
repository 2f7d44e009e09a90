/*
 * Paints the state of a ConnectionCheck onto three rows, and starts the boot again on request.
 * ConnectionCheck calls ConnectionStatusChanged whenever it takes reports, and ShowRow gives each
 * row its icon, colour and text.
 */
#include "game/startup/ConnectionCheckCanvas.h"

#include "engine/core/SceneList.h"

void ConnectionCheckCanvas::ConnectionStatusChanged(const ConnectionCheck& cc) {
    Log::Info("ConnectionStatusChanged");
    ShowRow(*imgConfig, *txtConfigMessage, cc.statusConfig, cc.errConfig);
    ShowRow(*imgServers, *txtServersMessage, cc.statusServers, cc.errServers);
    ShowRow(*imgSocket, *txtSocketMessage, cc.statusSocket, cc.errSocket);
    // Retry is offered while a step is still waiting too, not only after a failure.
    btnRetry->SetActive(!cc.allOK);
}

void ConnectionCheckCanvas::ShowRow(Image& icon, Text& message, ConnectionStatus status,
                                    const std::string& error) const {
    const auto show = [&](const Sprite& sprite, Color color, const std::string& text) {
        // Unset passes no sprite, which switches the icon off; a later state with a sprite
        // switches it on again.
        icon.SetEnabled(sprite != nullptr);
        icon.sprite = sprite;
        icon.color = message.style.color = color;
        message.text = text;
    };
    switch (status) {
        case ConnectionStatus::Unset:
            return show(nullptr, Color::Hex(0), "");
        case ConnectionStatus::Wait:
            return show(iconWait, colorWait, "Waiting...");
        case ConnectionStatus::Success:
            return show(iconSuccess, colorSuccess, "OK");
        case ConnectionStatus::Fail:
            return show(iconFail, colorFail, error);
    }
}

void ConnectionCheckCanvas::On_Retry() { SceneList::Load("preinit"); }
