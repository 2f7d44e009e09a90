#pragma once

#include <cstddef>
#include <string_view>

/// Which of `skins` skins a nick wears, the same on every device: the sum of its UTF-8 bytes picks it.
inline std::size_t SkinIndex(std::string_view nick, std::size_t skins) {
    std::size_t nick_sum = 0;
    for (const unsigned char byte : nick) nick_sum += byte;
    return nick_sum % skins;
}
