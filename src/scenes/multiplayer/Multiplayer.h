/*
 * Declares the step that ships the network assets' start values.
 */
#pragma once

void ShipMultiplayer();
