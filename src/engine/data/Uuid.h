#pragma once

#include <string>

/// The 16 bytes of a new random (version 4) UUID in standard Base64: 24 characters.
std::string NewUuidBase64();
