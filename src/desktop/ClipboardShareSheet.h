#pragma once

#include <memory>

#include "engine/platform/ShareSheet.h"
#include "engine/platform/Window.h"

/// A desktop has no share sheet; the player pastes the text wherever it should go.
class ClipboardShareSheet : public ShareSheet {
public:
    explicit ClipboardShareSheet(std::shared_ptr<Window> window) : window(std::move(window)) {}

    Outcome Share(const Path&, const std::string&, const std::string& text) override {
        window->SetClipboard(text);
        return Outcome::Copied;
    }

private:
    std::shared_ptr<Window> window;
};
