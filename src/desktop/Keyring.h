#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Credentials.h"

/// Credentials in the desktop's Secret Service. Without one they last for the run, and `warn` is told so once, on the
/// main thread.
/// `owner` keeps the entries of one home apart from another's.
std::shared_ptr<Credentials> OpenKeyring(std::string owner, std::function<void(const std::string&)> warn);
