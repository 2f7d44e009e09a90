#pragma once

#include "game/multiplayer/GameChatServer.h"

/// The chat list at the canvas's bottom left, and under it the button that opens the input. Enter and the send button
/// call `send`. Fills in the client's references.
Object& BuildChatBox(Object& canvas, Kestro::Game::GameChatServer& client, std::function<void()> send);
