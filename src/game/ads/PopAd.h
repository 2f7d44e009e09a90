#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessWide.h"

// The pop-up for our other game, shown once in the life of an install.

/// Counts the application's seconds, across scenes. Only the first one made stays.
class PopAdCounter : public Component {
public:
    static inline ProcessWide<Ref<PopAdCounter>> i;
    /// Raised every second from the target on.
    static inline ProcessWide<Event<>> PopAdReady;

    int counter = 0;
    int target = 300;

    void OnCreate() override;
    void Start() override;

private:
    void Tick();
};

/// Shows the pop-up in its scene when the time has come.
class PopAdShow : public Component {
public:
    Ref<Object> popAd;
    Ref<Object> closeBut;
    std::string prefName = "drevik_pop_shown";

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPop();
    void ShowCloseButton() { closeBut->SetActive(true); }

    bool adshown = false;
};

class PopAdCanvas : public Component {
public:
    std::string googleStoreUrl, huaweiStoreUrl;

    void On_OpenStoreUrl();
};
