#pragma once

#include "engine/platform/UrlOpener.h"

/// Opens addresses with the desktop's own programs, through xdg-open and without a shell.
class XdgUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
};
