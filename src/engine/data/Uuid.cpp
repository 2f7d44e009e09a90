/*
 * Fills 16 bytes from the system's entropy, marks them as a UUID and encodes them.
 */
#include "engine/data/Uuid.h"

#include <glib.h>

#include <array>
#include <memory>
#include <random>

std::string NewUuidBase64() {
    std::random_device entropy;
    std::array<guchar, 16> bytes;
    for (guchar& byte : bytes) byte = static_cast<guchar>(entropy());
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // The version.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The variant.
    // The result is copied out before the temporary owner frees GLib's buffer.
    return std::unique_ptr<char, decltype(&g_free)>(g_base64_encode(bytes.data(), bytes.size()), g_free).get();
}
