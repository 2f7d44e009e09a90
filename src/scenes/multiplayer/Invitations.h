#pragma once

class LoadingCanvas;
class Object;
struct RunScene;

// Both give a scene the keypad for joining by code, and the offer of a pending invitation.

/// The button that opens the keypad goes into `buttons`.
void BuildMenuInvitations(Object& buttons, LoadingCanvas& loading);

/// Also shows the room's code, and shares it.
void BuildRunInvitations(const RunScene& run);
