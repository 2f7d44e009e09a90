#pragma once

#include <string>

#include "engine/core/Component.h"

/// Starts a mail to the game's makers.
class CanvasSupport : public Component {
public:
    std::string address;

    void On_ContactSupport_Clicked();
    static void SendEmail(const std::string& to, const std::string& title, const std::string& content);
};
