/*
 * Checks that OK refuses a click until the terms are accepted, and that a second launch no longer
 * asks.
 */
#include "engine/data/Preferences.h"
#include "support/GameTest.h"

using PrivacyGate = GameTest;

TEST_F(PrivacyGate, OkWorksOnlyWhileTheTermsAreAccepted) {
    Launch();
    Screenshot("gate");
    EXPECT_ANY_THROW(Click("btnOk"));

    Click("tglAccept");
    Click("btnOk");
    Launch();

    EXPECT_FALSE(Visible("PrivacyPanel"));
}
