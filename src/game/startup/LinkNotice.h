#pragma once

#include "engine/ui/Text.h"

/// Shows an address that nothing on this device would open, with a button that copies it, so that the player can take
/// it elsewhere. For a store's page it shows `downloadPage` instead: where the game is got on a device without a store.
class LinkNotice : public Component {
public:
    std::string downloadPage;
    Ref<Object> goNotice;
    Ref<Object> goPlainLine, goStoreLine;  ///< One of them says what the address is.
    Ref<Text> txtLinkAddress;
    Ref<Object> goCopied;

    void Show(const std::string& url);
    void On_Copy();
    void On_Close() { goNotice->SetActive(false); }

    /// What to show of `url`: a mail link's mailbox, a store's page given way to `downloadPage`, or the address itself.
    std::string Address(const std::string& url) const;
};
