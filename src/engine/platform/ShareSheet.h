#pragma once

#include <string>

#include "engine/data/Files.h"

/// Hands something to the player's other applications.
class ShareSheet {
public:
    enum class Outcome {
        Opened,  ///< The system has taken over.
        Copied,  ///< The text is on the clipboard, and the game has to say so.
    };

    virtual ~ShareSheet() = default;

    /// `attachment` may be empty.
    virtual Outcome Share(const Path& attachment, const std::string& subject, const std::string& text) = 0;
};
