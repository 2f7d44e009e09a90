#include "game/ads/PopAd.h"

#include "engine/data/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "game/startup/Util.h"

void PopAdCounter::OnCreate() {
    if (*i) return Owner().DestroyNow();
    i = this;
}

void PopAdCounter::Start() {
    Owner().KeepAcrossScenes();
    Repeat(1, 1, &PopAdCounter::Tick);
}

void PopAdCounter::Tick() {
    if (++counter >= target) PopAdReady->Raise();
}

void PopAdShow::OnEnable() {
    adshown = Preferences::GetBool(prefName);
    PopAdCounter::PopAdReady->Add(*this, &PopAdShow::ShowPop);
}

void PopAdShow::OnDisable() { PopAdCounter::PopAdReady->Remove(*this); }

void PopAdShow::ShowPop() {
    After(3, &PopAdShow::ShowCloseButton);
    if (std::exchange(adshown, true)) return;
    popAd->SetActive(true);
    Preferences::SetBool(prefName, true);
}

void PopAdCanvas::On_OpenStoreUrl() {
    const std::string& activeStore = Util::IsHuaweiInstall() ? huaweiStoreUrl : googleStoreUrl;
    OpenUrl(activeStore);
}
