#include "engine/render/Drawings.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace {

/// FNV-1a, which stays the same from build to build, as the names of kept drawings must.
std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

/// A number of plain pixels, as in width="380" or width="380px".
std::optional<double> Pixels(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

/// The value of attribute `name` in `tag`, which holds the attributes of one element.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size() ||
            tag[at + name.size()] != '=' || (tag[quote] != '"' && tag[quote] != '\''))
            continue;
        const std::size_t end = tag.find(tag[quote], quote + 1);
        if (end == tag.npos) return std::nullopt;
        return tag.substr(quote + 1, end - quote - 1);
    }
    return std::nullopt;
}

/// Kept beside the drawings: the version of the library that drew them, and the file that it was loaded from.
constexpr std::string_view noteName = "library.txt";

/// What tells the library file as it lies now from the same name after an upgrade, which writes a new file, and from
/// a library that the loader would find elsewhere first; empty where there is no file.
std::string Identity(const std::string& file) {
    struct stat status {};
    if (file.empty() || stat(file.c_str(), &status) != 0) return {};
    const char* searched = std::getenv("LD_LIBRARY_PATH");
    return fmt::format("{} {} {} {} {} {}", status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                       status.st_mtim.tv_nsec, searched ? searched : "");
}

}  // namespace

std::optional<glm::dvec2> Drawings::OwnSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    if (start == svg.npos || end == svg.npos) return std::nullopt;
    const std::string_view tag = svg.substr(start + 4, end - start - 4);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    if (!width || !height) return std::nullopt;
    const auto x = Pixels(*width), y = Pixels(*height);
    if (!x || !y) return std::nullopt;
    return glm::dvec2(*x, *y);
}

Picture Drawings::Draw(std::string_view svg, const std::function<float(Vec2)>& scaleFor) const {
    std::optional<Place> place = Look(
        svg, scaleFor,
        [](const Path& file, const std::exception& why) {
            Log::Warning("A kept drawing cannot be read, so it is drawn again: {} ({})", file.string(), why.what());
        },
        true);
    if (place && place->found) return std::move(*place->found);

    Picture picture = Picture::FromSvg(svg, scaleFor);
    // Kept only when the drawing agrees with the size read above, which is what the next start looks for.
    if (place && picture.size == place->size) Keep(place->file, picture);
    return picture;
}

std::optional<Picture> Drawings::Find(std::string_view svg, const std::function<float(Vec2)>& scaleFor) const {
    bool damage = false;
    std::optional<Place> place = Look(
        svg, scaleFor, [&damage](const Path&, const std::exception&) { damage = true; }, false);
    if (!place || damage) return std::nullopt;
    return std::move(place->found);
}

std::optional<Drawings::Place> Drawings::Look(std::string_view svg, const std::function<float(Vec2)>& scaleFor,
                                              const Damaged& damaged, bool keeping) const {
    const auto own = OwnSize(svg);
    if (!own) return std::nullopt;
    const auto version = LibraryVersion(keeping);
    if (!version) return std::nullopt;

    const Size size = Picture::SvgSize(*own, scaleFor(Vec2(*own)));
    const std::string name = Name(svg, size, *version);
    if (!drawnAhead.empty())
        if (auto picture = Read(drawnAhead / name, size, damaged)) return Place{size, {}, std::move(picture)};
    Place place{size, folder / name, Read(folder / name, size, damaged)};
    if (place.found) {
        // Used now, so it is among the last to go.
        std::error_code ignored;
        std::filesystem::last_write_time(place.file, std::filesystem::file_time_type::clock::now(), ignored);
    }
    return place;
}

std::string Drawings::Name(std::string_view svg, Size size, std::string_view version) {
    return fmt::format("{:016x}-{}-{}x{}.png", Fingerprint(svg), version, size.x, size.y);
}

std::optional<std::string> Drawings::LibraryVersion(bool note) const {
    // A start whose drawings are all kept draws nothing, and loading the library only to learn its version would cost
    // it a few milliseconds and megabytes. The note holds while the file that it names is the one it was.
    std::error_code missing;
    if (std::filesystem::is_regular_file(folder / noteName, missing)) try {
            std::istringstream note(Files::Read(folder / noteName));
            std::string version, file, identity;
            // The version goes into file names, so it is numbers and dots, whatever else a damaged note says.
            if (std::getline(note, version) && std::getline(note, file) && std::getline(note, identity) &&
                !version.empty() && version.find_first_not_of("0123456789.") == version.npos && !identity.empty() &&
                identity == Identity(file))
                return version;
        } catch (const std::exception&) {
            // Learnt again below.
        }

    try {
        const Picture::SvgLibrary& library = Picture::LoadSvgLibrary();
        if (note) try {
                std::filesystem::create_directories(folder);
                Files::Write(folder / noteName,
                             fmt::format("{}\n{}\n{}\n", library.version, library.file, Identity(library.file)));
            } catch (const std::exception& error) {
                Log::Warning("A drawing could not be kept in {}: {}", folder.string(), error.what());
            }
        return library.version;
    } catch (const PictureError&) {
        // Nothing can be drawn, and no drawing can be told from one of another version.
        return std::nullopt;
    }
}

std::optional<Picture> Drawings::Read(const Path& file, Size size, const Damaged& damaged) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return std::nullopt;
    try {
        Picture picture = Picture::Decode(Files::Read(file));
        if (picture.size == size) return picture;
    } catch (const std::exception& error) {
        damaged(file, error);
    }
    return std::nullopt;
}

void Drawings::Keep(const Path& file, const Picture& picture) const {
    namespace fs = std::filesystem;
    try {
        fs::create_directories(folder);
        Files::Write(file, picture.ToPng());

        std::vector<fs::directory_entry> drawings;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".png" && !Files::IsTemporary(entry.path()))
                drawings.push_back(entry);
        if (drawings.size() <= kept) return;
        const auto older = [](const fs::directory_entry& a, const fs::directory_entry& b) {
            return a.last_write_time() < b.last_write_time();
        };
        std::ranges::nth_element(drawings, drawings.end() - kept, older);
        for (auto entry = drawings.begin(); entry != drawings.end() - kept; ++entry) fs::remove(entry->path());
    } catch (const std::exception& error) {
        // The drawing itself is fine: the next start draws it again.
        Log::Warning("A drawing could not be kept in {}: {}", folder.string(), error.what());
    }
}
