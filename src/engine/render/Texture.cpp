#include "engine/render/Texture.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Worker.h"
#include "engine/platform/Platform.h"
#include "engine/render/Drawings.h"

Sprite Texture::From(Picture picture, std::string name, std::function<Picture()> again) {
    Sprite texture = Lazy(std::move(name), std::move(again));
    texture->size = picture.size;
    texture->picture = std::move(picture);
    return texture;
}

Sprite Texture::Lazy(std::string name, std::function<Picture()> make) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->make = std::move(make);
    return texture;
}

Sprite Texture::Scalable(std::string name, float unasked, std::function<Picture(const Scaling&)> make,
                         std::function<std::optional<Picture>(const Scaling&)> find) {
    Sprite texture = Lazy(std::move(name), {});
    texture->unasked = unasked;
    texture->makeScaled = std::move(make);
    texture->find = std::move(find);
    return texture;
}

namespace {

std::map<std::string, Sprite>& Loaded() {
    static ProcessWide<std::map<std::string, Sprite>> loaded;
    return *loaded;
}

}  // namespace

Sprite Texture::Load(const std::string& asset) {
    Sprite& texture = Loaded()[asset];
    if (texture) return texture;
    const Path path = AssetPath(asset);
    if (path.extension() == ".svg") {
        const Drawings drawings(Platform::Get().folders);
        texture = Scalable(
            path.stem(), unaskedArtScale,
            [path, drawings](const Scaling& scaling) { return drawings.Draw(Files::Read(path), scaling); },
            [path, drawings](const Scaling& scaling) { return drawings.Find(Files::Read(path), scaling); });
    } else {
        texture = Lazy(path.stem(), [path] { return Picture::Decode(Files::Read(path)); });
    }
    return texture;
}

void Texture::ForgetUnusedLoads() {
    std::erase_if(Loaded(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Texture::MakeAhead() {
    if (!find || picture || size != Size() || ahead.valid()) return;
    auto made = std::make_shared<std::promise<Ahead>>();
    ahead = made->get_future();
    WorkerPool::Queue([find = find, places = places, unasked = unasked, made] {
        Ahead ahead;
        try {
            ahead.picture = find([&](Vec2 ownSize) {
                ahead.own = ownSize;
                return ahead.asked = ScaleFor(ownSize, places, unasked);
            });
        } catch (const std::exception&) {
            // Made as usual then, which says what went wrong.
        }
        made->set_value(std::move(ahead));
    });
}

bool Texture::TakeAhead() {
    if (!ahead.valid()) return false;
    // Work queued before it may hold it up for longer than making it here takes.
    if (ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ahead = {};
        return false;
    }
    Ahead made = ahead.get();
    // A place that came since may ask for more.
    if (!made.picture || !made.own || !makeScaled || ScaleFor(*made.own) != made.asked) return false;
    picture = std::move(made.picture);
    own = made.own;
    asked = made.asked;
    scale = MadeScale();
    return true;
}

void Texture::Make() {
    picture.emplace(Size(1));
    Guarded([this] {
        // Each stays empty if making fails, so that the error is logged once.
        if (makeScaled) {
            auto making = std::exchange(makeScaled, {});
            picture = making([this](Vec2 ownSize) {
                own = ownSize;
                return asked = ScaleFor(ownSize);
            });
            makeScaled = std::move(making);
            if (own) scale = MadeScale();
            return;
        }
        auto making = std::exchange(make, {});
        picture = making();
        make = std::move(making);
    });
}

float Texture::MadeScale() const { return std::min(picture->size.x / own->x, picture->size.y / own->y); }

const Picture& Texture::Pixels() {
    if (!picture) {
        if (!TakeAhead()) Make();
        size = picture->size;
    }
    return *picture;
}

Picture Texture::PixelsOnce() {
    if (picture || (!make && !makeScaled)) return Pixels();
    Pixels();
    return *std::exchange(picture, {});
}

Size Texture::PixelSize() { return picture || size == Size() ? Pixels().size : size; }

void Texture::Replace(Picture newPicture) {
    make = {};  // What it made is gone: the new pixels are kept, not let go and made wrongly again.
    makeScaled = {};
    find = {};
    ahead = {};
    picture = std::move(newPicture);
    size = picture->size;
    ++revision;
}

void Texture::LetGoOfPixels() {
    if (make || makeScaled) picture.reset();
}

void Texture::Need(Vec2 box, bool cover) {
    if (!makeScaled || box.x <= 0 || box.y <= 0) return;
    const Place place{box, cover};
    if (!own) {  // The next making serves the place that asks the most; one that takes no scale, none.
        if (!picture &&
            std::ranges::none_of(places, [&](const Place& known) { return known.box == box && known.cover == cover; }))
            places.push_back(place);
        return;
    }
    const float longest = std::max(own->x, own->y);
    const float wanted = std::min(ScaleFor(*own, place), Picture::longestSide / longest);
    // Asking again for what the maker could not give would make it again at every draw.
    if ((wanted - std::max(scale, asked)) * longest <= 1) return;  // Sharper by less than a pixel.
    places = {place};
    picture.reset();
    size = {};   // So that it is made again before anyone measures it.
    ++revision;  // And so that the device takes the sharper copy.
}

float Texture::ScaleFor(Vec2 ownSize, Place place) {
    const Vec2 ratio = place.box / ownSize;
    return place.cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
}

float Texture::ScaleFor(Vec2 ownSize, const std::vector<Place>& places, float unasked) {
    float wanted = places.empty() ? unasked : 0;
    for (const Place& place : places) wanted = std::max(wanted, ScaleFor(ownSize, place));
    return std::min(wanted, Picture::longestSide / std::max(ownSize.x, ownSize.y));
}
