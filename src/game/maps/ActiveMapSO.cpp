#include "game/maps/ActiveMapSO.h"

#include "engine/platform/Platform.h"

Path Kestro::SO::UserMapsFolder() {
    const Path folder = Platform::Get().folders.persistent / "usermaps";
    std::error_code ignored;  // Whoever reads or writes a map there reports the failure.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

Path Kestro::SO::ThumbnailPath(const std::string& mapFileName) {
    return Platform::Get().folders.persistent / "screenshots" / (mapFileName + ".jpg");
}
