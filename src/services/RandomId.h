#pragma once

#include <fmt/format.h>

#include <random>

namespace Services {

/// 24 hexadecimal digits that nobody can guess. Safe on any thread.
inline std::string RandomId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}", source(), source(), source());
}

}  // namespace Services
