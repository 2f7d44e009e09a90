#pragma once

/// Ships the state assets, lists the scenes and asks for the first. Call it once for each new engine.
void InstallGame();
