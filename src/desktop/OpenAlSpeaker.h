#pragma once

#include "engine/platform/Speaker.h"

/// The default sound device. It is opened in the background, and a machine that has none stays silent.
/// Voices must not outlive the speaker.
std::shared_ptr<Speaker> MakeOpenAlSpeaker();
