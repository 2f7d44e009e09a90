#pragma once

#include <string>

class Object;

/// Reads the mediation SDK's key and units from assets/ad-settings.json, and lists the two ads test screens.
void ShipAds(const std::string& videoAdsUrl);

/// The consent dialog. With `settingsButtons`, a button there opens it again in the regions that ask.
void BuildConsentDialog(Object* settingsButtons);

void BuildRatingPrompt();

/// The pop-up for our other game, and the counter behind it.
void BuildOtherGamePopUp();

/// Our own video ad, in a box that stays hidden unless there is one. Gives the box's place, for the caller to position.
Object& BuildVideoAdBox(Object& parent);
