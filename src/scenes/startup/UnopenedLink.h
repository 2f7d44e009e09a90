#pragma once

#include <string>

/// Shows, in the scene that is on, an address that nothing on the device would open, to be copied.
void ShowUnopenedLink(const std::string& url);
