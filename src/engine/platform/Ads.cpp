/*
 * Keeps the player's consent as a number in the preferences and reads it back as an answer.
 */
#include "engine/platform/Ads.h"

#include "engine/data/Preferences.h"

const char* ConsentName(Consent consent) {
    return consent == Consent::Accept ? "Accept" : consent == Consent::Deny ? "Deny" : "Unset";
}

// Either key counts here, while GetConsent and SetConsent use only the first.
bool AdPackage::ConsentWasSet() { return Preferences::Has("UserConsent") || Preferences::Has("CcpaConsent"); }

Consent AdPackage::GetConsent() {
    const auto stored = static_cast<Consent>(Preferences::GetInt("UserConsent"));
    // Any other stored number reads as Unset.
    return stored == Consent::Accept || stored == Consent::Deny ? stored : Consent::Unset;
}

void AdPackage::SetConsent(bool granted) {
    Preferences::SetInt("UserConsent", static_cast<int>(granted ? Consent::Accept : Consent::Deny));
}
