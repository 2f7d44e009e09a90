#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

/// Whole files. Failures throw std::system_error. Safe on any thread.
namespace Files {

std::string Read(const Path& path);

/// Replaces the file so that a reader, or the next start after a crash, finds either the old one or the new one, whole.
/// The folder must exist.
void Write(const Path& path, std::string_view bytes);

bool Exists(const Path& path);

/// Whether a crash in Write left this file behind, or a Write is busy with it. Listings skip these.
bool IsTemporary(const Path& path);

/// Removes what crashed Writes left in `folder` and below, and gives how many. One written to within `busy` may be a
/// Write of another process under way, and stays.
int RemoveLeftovers(const Path& folder, std::chrono::seconds busy);

/// Renames a file that cannot be read to NAME.damaged, replacing an older one, and logs a warning that names it: the
/// game then starts afresh, and the file is still there to be looked at.
void SetAside(const Path& path, std::string_view why);
/// Where SetAside puts it.
Path SetAsideName(const Path& path);

/// Whether a name from outside stays inside the folder it is joined to: not empty, "." or "..", no separator or NUL.
bool IsPlainName(std::string_view name);

}  // namespace Files
