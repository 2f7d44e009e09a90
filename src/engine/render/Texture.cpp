#include "engine/render/Texture.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Platform.h"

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

Sprite Texture::Load(const std::string& asset) {
    static ProcessWide<std::map<std::string, Sprite>> loaded;
    Sprite& texture = (*loaded)[asset];
    if (!texture)
        texture = Lazy(Path(asset).stem(), [path = AssetPath(asset)] {
            const std::string bytes = Files::Read(path);
            return path.extension() == ".svg" ? Picture::FromSvg(bytes, 2) : Picture::Decode(bytes);
        });
    return texture;
}

const Picture& Texture::Pixels() {
    if (!picture) {
        picture.emplace(Size(1));
        Guarded([this] {
            auto making = std::exchange(make, {});
            picture = making();
            make = std::move(making);  // Stays empty if making fails, so that the error is logged once.
        });
        size = picture->size;
    }
    return *picture;
}

Size Texture::PixelSize() { return picture || size == Size() ? Pixels().size : size; }

void Texture::Replace(Picture newPicture) {
    make = {};  // What it made is gone: the new pixels are kept, not let go and made wrongly again.
    picture = std::move(newPicture);
    size = picture->size;
    ++revision;
}

void Texture::LetGoOfPixels() {
    if (make) picture.reset();
}
