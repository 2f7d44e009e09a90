/*
 * Declares the builders that ShipAds lists as the ads test scenes.
 */
#pragma once

void BuildTestAdsScene();
void BuildMaxSampleScene();
