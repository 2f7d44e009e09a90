/*
 * Reads and replaces whole files through POSIX calls, whose errno Fail turns into an exception.
 * Write fills a temporary file beside the target and renames it over the target. The prefix of the
 * temporary name is what IsTemporary tests, which lets RemoveLeftovers find what an interrupted
 * Write left behind.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view temporaryPrefix = ".writing-";

[[noreturn]] void Fail(const char* action, const Path& path) {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), std::string(action) + " " + path.string());
}

struct Descriptor {
    const int number;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: if 4 of 10 go out, the loop carries on with
        // the other 6.
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string Files::Read(const Path& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.number < 0) Fail("Could not open", path);
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Zero means the end of the file and stops the loop; -1 counts as true and so reaches the
    // check inside.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.number, block.data(), block.size()))) {
        if (count < 0) Fail("Could not read", path);
        bytes.append(block.data(), count);
    }
    return bytes;
}

void Files::Write(const Path& path, std::string_view bytes) {
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Kept in the target's own folder, since rename cannot cross file systems. mkostemp replaces
    // the six X's in place, so the string then holds the real name.
    std::string temporary = (folder / temporaryPrefix).string() + "XXXXXX";
    const Descriptor file{mkostemp(temporary.data(), O_CLOEXEC)};
    if (file.number < 0) Fail("Could not write", path);

    // The order matters: the bytes are synced before the rename, so that the target's name does
    // not come to stand for partial content after a crash.
    if (!WriteAll(file.number, bytes) || fsync(file.number) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept across unlink, which may change errno before Fail reads it.
        const int cause = errno;
        unlink(temporary.c_str());
        errno = cause;
        Fail("Could not write", path);
    }
    // Syncing the folder makes the rename itself last. A failure here is not reported, as the new
    // file is already in place.
    const Descriptor directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.number >= 0) fsync(directory.number);
}

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

void Files::SetAside(const Path& path, std::string_view why) {
    const Path aside = SetAsideName(path);
    std::error_code failure;
    std::filesystem::rename(path, aside, failure);
    if (failure)
        Log::Warning("{} is damaged, and could not be set aside: {} ({})", path.string(), why, failure.message());
    else
        Log::Warning("{} is damaged and has been set aside as {}: {}", path.string(), aside.filename().string(), why);
}

Path Files::SetAsideName(const Path& path) { return path.string() + ".damaged"; }

bool Files::IsTemporary(const Path& path) { return path.filename().string().starts_with(temporaryPrefix); }

int Files::RemoveLeftovers(const Path& folder, std::chrono::seconds busy) {
    namespace fs = std::filesystem;
    const auto cutoff = fs::file_time_type::clock::now() - busy;
    int removed = 0;
    // What cannot be listed or removed now is left for the next start.
    std::error_code listing;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, listing), end;
         !listing && entry != end; entry.increment(listing)) {
        std::error_code ignored;
        if (!IsTemporary(entry->path()) || !entry->is_regular_file(ignored)) continue;
        // With a `busy` of 60 seconds, a file written 61 seconds ago goes and one written 59
        // seconds ago stays.
        if (const auto written = entry->last_write_time(ignored); !ignored && written < cutoff)
            removed += fs::remove(entry->path(), ignored);
    }
    return removed;
}

bool Files::IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set of characters; read as a C string, the literal
    // would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}
