#pragma once

#include <string>

/// Ships the state assets, lists the scenes and asks for the first. Call it once for each new engine.
/// `servicesUrl`, which ends in no slash, leads to the configuration, and that names every other address.
void InstallGame(const std::string& servicesUrl);
