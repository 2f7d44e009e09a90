/*
 * Serves files from a disk cache and downloads what is not there yet. GetFileRoutine turns the
 * address into a file name, has Fetch put the file in place, and hands its callback the path, or
 * an empty one on failure. Fetch leaves its disk work to Worker. DropFromCache lets a file be
 * downloaded again, while SetAsideInCache makes Fetch refuse it for as long as the set-aside copy
 * is there.
 */
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "game/startup/Util.h"

namespace {

struct Kept {
    bool fileExists;
    bool setAside;  ///< It came damaged before.
};

Kept Look(const Path& file) {
    if (Files::Exists(file)) return {.fileExists = true, .setAside = false};
    return {.fileExists = false, .setAside = Files::Exists(Files::SetAsideName(file))};
}

// A type of its own lets GetFileRoutine log this known case as information, not as an error. Its
// catch must stay ahead of the one for std::exception, which would take it too.
struct SetAsideBefore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The menu's sweep goes by the last-write time.
void MarkAsUsed(const Path& file) {
    std::error_code failure;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), failure);
    // Where the time cannot be set, writing the same bytes back renews it.
    if (failure) Files::Write(file, Files::Read(file));
}

/// Leaves `filePath` in place and fresh, or throws.
Routine Fetch(std::string url, Path filePath) {
    const Kept kept = co_await Worker(Look, filePath);
    if (kept.setAside)
        throw SetAsideBefore(url + " came damaged before, and is not asked for again until the cache is swept");
    if (!kept.fileExists) {
        Http::Response response = co_await Http::Send(Http::Get(url));
        if (!response.Ok()) throw std::runtime_error(url + ": " + response.error);
        co_await Worker(Files::Write, filePath, std::move(response.body));
    }
    co_await EndOfFrame();
    co_await Worker(MarkAsUsed, filePath);
}

}  // namespace

Path Util::CacheFolder() { return Platform::Get().folders.persistent / "cache"; }

void Util::DropFromCache(const Path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void Util::SetAsideInCache(const Path& file, std::string_view why) {
    if (Files::Exists(file)) Files::SetAside(file, why);  // Another request may have been first.
}

// The last segment alone names the file, so addresses that end alike share one cache entry.
std::optional<std::string> Util::FileNameOf(const std::string& url) {
    std::string name = Url::LastSegment(url);
    return Files::IsPlainName(name) ? std::optional(std::move(name)) : std::nullopt;
}

Routine Util::GetFileRoutine(std::string url, std::function<void(const Path&)> cb) {
    Path filePath;
    try {
        const std::optional<std::string> name = FileNameOf(url);
        if (!name) throw std::runtime_error("This address does not end in a plain file name: " + url);
        filePath = CacheFolder() / *name;
        co_await Fetch(url, filePath);
    } catch (const SetAsideBefore& known) {
        Log::Info("{}", known.what());
        filePath.clear();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // The path was set before Fetch ran, so without this the callback would take it for a file
        // in place.
        filePath.clear();
    }
    // Outside the try, so that an exception from the callback is not logged as a failed fetch.
    cb(filePath);
}
