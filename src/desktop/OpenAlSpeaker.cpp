/*
 * Plays clips through OpenAL on the default device, which a background task opens. Play returns
 * null until that is done, and also when there is no device. A voice owns one OpenAL source and
 * shares its clip's buffer, which the speaker caches so that a clip played twice is uploaded once.
 */
#include "desktop/OpenAlSpeaker.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>
#include <future>
#include <map>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

ALCdevice* OpenDefaultDevice() {
    // On a machine without a sound card ALSA fills the terminal with complaints; the speaker says it once.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    return alcOpenDevice(nullptr);
}

class Output {
public:
    Output() : device(OpenDefaultDevice()), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        // The current context belongs to the whole process, so making it current on the opening
        // thread also serves the thread that calls Play.
        if (context) alcMakeContextCurrent(context);
    }
    ~Output() {
        if (context) {
            // The order matters: a context should not be current when it is destroyed, and must be
            // gone before its device closes.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
    Output(const Output&) = delete;

    bool Works() const { return context; }

private:
    ALCdevice* device;
    ALCcontext* context;
};

struct Buffer {
    explicit Buffer(const AudioClip& clip) {
        alGenBuffers(1, &id);
        // OpenAL copies the samples and wants their size in bytes: 1000 samples make 2000 bytes.
        // Any channel count but 2 is taken as mono.
        alBufferData(id, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    }
    ~Buffer() { alDeleteBuffers(1, &id); }
    Buffer(const Buffer&) = delete;

    ALuint id = 0;
};

class OpenAlVoice : public Voice {
public:
    OpenAlVoice(ALuint source, std::shared_ptr<Buffer> sound, Speaker::Manner manner)
        : source(source), buffer(std::move(sound)) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->id));
        alSourcef(source, AL_GAIN, manner.volume);
        alSourcef(source, AL_PITCH, manner.pitch);
        alSourcei(source, AL_LOOPING, manner.loop);
        alSourcePlay(source);
    }
    // Runs before the `buffer` member lets go, because OpenAL refuses to delete a buffer that a
    // source still uses.
    ~OpenAlVoice() override { alDeleteSources(1, &source); }

    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    ALuint source;
    std::shared_ptr<Buffer> buffer;
};

class OpenAlSpeaker : public Speaker {
public:
    explicit OpenAlSpeaker(std::function<void(const std::string&)> warn)
        : output(std::async(std::launch::async, [warn = std::move(warn)] {
              auto opened = std::make_unique<Output>();
              if (!opened->Works() && warn) warn("There is no sound device to play on, so the game is silent");
              return opened;
          })) {}

    std::unique_ptr<Voice> Play(const Clip& clip, Manner manner) override {
        // Waiting for zero seconds only asks whether the device is ready, so a sound played too
        // early is skipped rather than holding up the caller.
        if (output.wait_for(std::chrono::seconds(0)) != std::future_status::ready || !output.get()->Works())
            return nullptr;

        ALuint source = 0;
        alGenSources(1, &source);
        // A source that stays 0 means that OpenAL had none to give.
        return source ? std::make_unique<OpenAlVoice>(source, BufferOf(clip), manner) : nullptr;
    }

private:
    std::shared_ptr<Buffer> BufferOf(const Clip& clip) {
        // Drops the buffers of clips that are gone. A voice still playing one keeps it through its
        // own pointer.
        std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
        std::shared_ptr<Buffer>& buffer = buffers[clip];
        if (!buffer) buffer = std::make_shared<Buffer>(*clip);
        return buffer;
    }

    /// Finding a sound server can take seconds, and the first frame should not wait for it.
    std::shared_future<std::unique_ptr<Output>> output;
    // Ordering by owner keeps an expired key in its place in the map. Declared after `output`, so
    // the buffers are released while the context still exists.
    std::map<Clip::weak_type, std::shared_ptr<Buffer>, std::owner_less<>> buffers;
};

}  // namespace

std::shared_ptr<Speaker> MakeOpenAlSpeaker(std::function<void(const std::string&)> warn) {
    return std::make_shared<OpenAlSpeaker>(std::move(warn));
}

void QuietenOpenAl() { setenv("ALSOFT_LOGLEVEL", "0", false); }  // A player who asks for its lines still gets them.
