/*
 * Declares the builder of the consent scene shown before play.
 */
#pragma once

void BuildPrivacyGate();
