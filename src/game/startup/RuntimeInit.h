#pragma once

/// Loads the assets that any code may reach through their static `i`, so that they stand before the first scene.
/// Their shipped values must have been given by then. All other assets load when they are first used.
void RuntimeInit();
