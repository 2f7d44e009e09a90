/*
 * Keeps the typed code in the label's own text, which digits and "del" edit in place and "ok"
 * sends as it stands, even empty.
 */
#include "game/multiplayer/JoinCanvas.h"

void JoinCanvas::Open() {
    ClearRoomId();
    SetActive(true);
}

void JoinCanvas::numpadNum(const std::string& num) {
    std::string& typed = roomId->text;
    if (num == "del") {
        if (!typed.empty()) typed.pop_back();
    } else if (num == "ok") {
        Log::Info("RoomId ok: {}", typed);
        OnJoinRoomIdSendEvent.Raise(typed);
    } else {
        typed += num;
    }
}

void JoinCanvas::ClearRoomId() {
    roomId->text.clear();
    titleText->text = "ENTER ROOM ID";
}
