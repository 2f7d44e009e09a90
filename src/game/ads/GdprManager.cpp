#include "game/ads/GdprManager.h"

#include "game/ads/MAXAdsHelper.h"
#include "game/startup/Util.h"

void GdprManager::Start() {
    const bool mustAsk = Util::getGdprRegion();
    if (!mustAsk)
        AdPackage::SetConsent(true);
    else if (!AdPackage::ConsentWasSet())
        OpenGdprCanvas();
    if (gdprButton) gdprButton->SetActive(mustAsk);
}

void GdprManager::Answer(bool granted) {
    AdPackage::SetConsent(granted);
    MAXAdsHelper::StartAdsIfConsentAnswered();
}
