#pragma once

#include <optional>

#include "game/catalogue/LoadingCanvas.h"

/// Fetches a catalogue map through the file cache and makes it the active map, or says why not.
///
///     MapDownload download(id);
///     co_await download.Fetch();
///     if (download.failure) co_return loading->Fail(*download.failure);
class MapDownload {
public:
    explicit MapDownload(const std::string& mapId);

    /// A failure leaves the active map as it was.
    Routine Fetch();

    std::string url;
    std::string text;  ///< The map file, once fetched.
    std::optional<LaunchFailure> failure;
};
