#pragma once

#include <sys/types.h>

#include "engine/platform/UrlOpener.h"

/// Opens addresses with the desktop's own programs, through xdg-open and without a shell. What that says goes nowhere:
/// an address that it could not open is told by TakeUnopened. A store's page is never opened, as a desktop has no
/// store.
class XdgUrlOpener : public UrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open") : program(std::move(program)) {}

    void Open(const std::string& url) override;
    std::vector<std::string> TakeUnopened() override;

private:
    struct Opening {
        pid_t child;
        std::string url;
    };

    std::string program;
    std::vector<Opening> openings;
    std::vector<std::string> unopened;
};
