#pragma once

#include "scenes/theme/Builders.h"

class InviteUI;
class JoinCanvas;
class LoadingCanvas;
struct RunScene;

struct Invitations {
    InviteUI& ui;
    JoinCanvas& keypad;
    Ui::Action openKeypad;
};

/// Joining by code: the keypad, the offer of a pending invitation, and the components behind them.
Invitations BuildInvitations(LoadingCanvas& loading);

/// The same for the game scene, which also shows its room's code and shares it.
void BuildRunInvitations(const RunScene& run);
