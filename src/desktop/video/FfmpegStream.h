#pragma once

#include "engine/platform/Video.h"

/// The video module's entry point. The caller owns the stream.
extern "C" VideoStream* OpenFfmpegStream(const char* file);
