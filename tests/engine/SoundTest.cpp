/*
 * Checks when a source may be heard, that damaged WAV files are refused, and that a tone comes out
 * of OpenAL as long and as loud as it should. The first test asks the speaker of the test engine;
 * the last one makes a real OpenAL speaker whose output goes to a file and measures that.
 */
#include <thread>

#include "desktop/OpenAlSpeaker.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using Sound = EngineTest;

TEST_F(Sound, ASourceIsSilentWhileItIsSwitchedOff) {
    auto& source = Object::Create("Source").Add<AudioSource>();
    source.clip = AudioClip::Load("sounds/win.wav");
    source.Play();
    source.PlayOneShot(AudioClip::Load("sounds/death.wav"));
    EXPECT_TRUE(speaker->IsSounding("win") && speaker->IsSounding("death"));

    // Has to cut off both the clip and the one-shot, and the Play after it must start nothing.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(speaker->IsSounding("win") || speaker->IsSounding("death"));
}

TEST_F(Sound, DamagedFilesAreRefused) {
    const std::string wav = Files::Read(AssetPath("sounds/click.wav"));
    std::string eightBits = wav;
    // In a plain WAV header this byte holds the bits per sample. The cut at 30 bytes ends inside
    // the header.
    eightBits[34] = 8;
    for (const std::string& bytes : {std::string(), wav.substr(0, 30), eightBits})
        EXPECT_ANY_THROW(AudioClip::FromWav(bytes));
}

// OpenAL's "wave" driver writes to a file what a loudspeaker would play.
TEST_F(Sound, ReachesTheDeviceAtItsVolumeAndPitch) {
    const Path heardFile = home.path / "heard.wav", configuration = home.path / "openal.conf";
    Files::Write(configuration, "[general]\nsample-type=int16\nchannels=mono\ndither=false\n[wave]\nfile=" +
                                    heardFile.string() + "\n");
    // Set before the speaker is made, because OpenAL Soft reads them when it starts.
    setenv("ALSOFT_CONF", configuration.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    constexpr int hertz = 400, cycles = 80, amplitude = 20000;
    const auto tone = std::make_shared<AudioClip>();
    // 80 cycles at 400 hertz last 0.2 seconds.
    for (int i = 0; i < tone->sampleRate * cycles / hertz; ++i)
        tone->samples.push_back(amplitude * std::sin(glm::two_pi<double>() * hertz * i / tone->sampleRate));
    {
        // The inner block destroys the voice and then the speaker, which finishes the file before
        // it is read.
        const auto output = MakeOpenAlSpeaker([](const std::string& warning) { ADD_FAILURE() << warning; });
        std::unique_ptr<Voice> voice;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!voice || voice->IsPlaying()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // Play may give no voice at first, so it is tried again until the deadline.
            if (!voice) voice = output->Play(tone, {.volume = 0.5f, .pitch = 2});
            std::this_thread::sleep_for(5ms);
        }
    }

    const AudioClip heard = AudioClip::FromWav(Files::Read(heardFile));
    const auto isLoud = [](int sample) { return std::abs(sample) > amplitude / 10; };
    const auto first = std::ranges::find_if(heard.samples, isLoud);
    // The base of a reverse iterator lies one past the sample it found, so the difference counts
    // both ends.
    const auto last = std::find_if(heard.samples.rbegin(), heard.samples.rend(), isLoud).base();
    // Double pitch plays the 0.2 seconds in 0.1, and half volume brings the peak to about 10000.
    EXPECT_NEAR(static_cast<double>(last - first) / heard.sampleRate, tone->Length() / 2, 0.01);
    EXPECT_NEAR(std::ranges::max(heard.samples), amplitude / 2, amplitude / 10);
}
