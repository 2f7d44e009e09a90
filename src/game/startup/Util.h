#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/data/Files.h"

/// The file cache, and what the web clients need to know of versions and of the device.
namespace Util {

/// The menu creates it and sweeps it.
Path CacheFolder();
/// For a file that turned out to be unusable: every try would renew it, and the sweep would never get it.
void DropFromCache(const Path& file);
/// For a file that turned out to be unusable and is asked for without the player asking, as a card's picture is: it is
/// kept aside, and its name is answered with an empty path, without a download, until the sweep takes it.
void SetAsideInCache(const Path& file, std::string_view why);

/// The file name that an address ends in, decoded. Absent when that name would lead out of the folder it is put in.
std::optional<std::string> FileNameOf(const std::string& url);

/// Downloads `url` unless the cache holds a file of its name, and marks that file as just used.
/// Calls back once: with the file's path, or with an empty one after logging what went wrong.
/// A name that was set aside is answered with an empty path at once.
Routine GetFileRoutine(std::string url, std::function<void(const Path&)> cb);

/// Whether the dotted version `appv` is at least `mapv`. False, with an error line, when either cannot be read.
bool CompareVersions(const std::string& appv, const std::string& mapv);

/// The id of the game-services user, or empty.
std::string DeviceID();

bool iOS();

bool IsHuaweiInstall();

/// Whether the device's region is one where ads need the player's consent.
bool getGdprRegion();

/// An application's page in the store that this game was installed from.
std::string StorePage(const std::string& googlePlayStoreId, const std::string& huaweiStoreId);

}  // namespace Util
