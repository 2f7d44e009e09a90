#pragma once

#include <functional>
#include <string>

#include "engine/platform/Speaker.h"

/// The default sound device. It is opened in the background, and a machine that has none stays silent: `warn` is told
/// so once, on the thread that opens it. Voices must not outlive the speaker.
std::shared_ptr<Speaker> MakeOpenAlSpeaker(std::function<void(const std::string&)> warn);

/// Keeps OpenAL's own complaints off the terminal, where the speaker says what matters in a line of the game's. OpenAL
/// reads its settings at its first call, so call this before there is a thread that could make it.
void QuietenOpenAl();
