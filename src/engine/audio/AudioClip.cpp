/*
 * Parses WAV bytes into interleaved 16-bit samples and shares each loaded clip by its asset path.
 * FromWav looks up the format and data chunks by name, so other chunks may lie before or between
 * them.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Platform.h"

namespace {

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    // Goes from the highest byte down. Reading past the end throws, which also rejects a format
    // chunk that is cut short.
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + size));
    return value;
}

std::string_view Chunk(std::string_view wav, std::string_view id) {
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::size_t size = LittleEndian(wav, at + 4, 4);
        // A size that runs past the end is cut to the bytes there are.
        if (wav.substr(at, 4) == id) return wav.substr(at + 8, size);
        // Bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    throw std::runtime_error("Not a WAV file");
}

}  // namespace

AudioClip AudioClip::FromWav(std::string_view bytes) {
    constexpr std::uint32_t pcm = 1, extensible = 0xFFFE;
    const std::string_view format = Chunk(bytes, "fmt "), data = Chunk(bytes, "data");
    const std::uint32_t encoding = LittleEndian(format, 0, 2), bits = LittleEndian(format, 14, 2);

    AudioClip clip;
    clip.channels = static_cast<int>(LittleEndian(format, 2, 2));
    clip.sampleRate = static_cast<int>(LittleEndian(format, 4, 4));
    if ((encoding != pcm && encoding != extensible) || bits != 16 || clip.channels < 1 || clip.channels > 2 ||
        clip.sampleRate < 1)
        throw std::runtime_error("A sound must be 16-bit PCM, mono or stereo");

    // Keeps whole frames only: 11 bytes of stereo hold 5 samples, of which 4 stay.
    clip.samples.resize(data.size() / 2 / clip.channels * clip.channels);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
    return clip;
}

Clip AudioClip::Load(const std::string& asset) {
    static ProcessWide<std::map<std::string, Clip>> loaded;
    // The entry exists before the read, so a failed asset stays empty and is not read again.
    const auto [entry, isNew] = loaded->try_emplace(asset);
    if (isNew)
        Guarded([&, &slot = entry->second] {
            AudioClip clip = FromWav(Files::Read(AssetPath(asset)));
            clip.name = Path(asset).stem();
            slot = std::make_shared<AudioClip>(std::move(clip));
        });
    return entry->second;
}
