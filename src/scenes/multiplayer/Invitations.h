#pragma once

#include "scenes/theme/Builders.h"

class GameInviteFriend;
class InviteUI;
class LoadingCanvas;

struct Invitations {
    InviteUI& ui;
    Ui::Action openKeypad;
};

/// Joining by code: the keypad, the offer of a pending invitation, and the components behind them.
Invitations BuildInvitations(LoadingCanvas& loading);

/// The game scene's part: the room's code with the buttons to invite and to join, and the sharing of the invitation,
/// which hides the two windows for its picture.
GameInviteFriend& BuildRoomCode(const Invitations& invitations, Object& scoreBoardWindow, Object& settingsWindow);
