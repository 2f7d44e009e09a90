#pragma once

#include <string>

/// Mesa's software driver, which draws for the tests.
inline constexpr const char* softwareDriver = "/usr/$LIB/dri/swrast_dri.so";

/// Under the leak checker a program that draws must have the driver preloaded. Loaded later, the driver is unloaded
/// again before the leak check, stranding what its own statics point to, and the checker's thread crashes at exit now
/// and then on what it left behind. A test program therefore starts itself again with the driver preloaded, before
/// `main`; what it starts in turn does not inherit that.
void PreloadTheSoftwareDriver();

/// The leak checker's options as they are, and leave to preload the driver ahead of the checker itself.
std::string AsanOptionsWithThePreload();
