#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip;

/// A shared sound; empty means none.
using Clip = std::shared_ptr<const AudioClip>;

/// A whole sound in memory.
class AudioClip {
public:
    /// A shipped WAV file, by its path below the assets folder, such as "sounds/win.wav". Read once.
    /// One that cannot be read is logged and gives no clip.
    static Clip Load(const std::string& asset);

    /// 16-bit PCM with one or two channels. Throws for anything else.
    static AudioClip FromWav(std::string_view bytes);

    /// Seconds.
    double Length() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    std::string name;  ///< Of a shipped one: the file's, without the extension.
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< Interleaved.
};
