#pragma once

#include "engine/platform/Video.h"

/// Decodes with FFmpeg. Its libraries would slow every start, so they live in a module that is loaded on first use.
std::shared_ptr<VideoStream> OpenVideoThroughModule(const Path& file);
