/*
 * Starts sounds on the platform's speaker and owns their voices: one for Play, and a list for
 * one-shots that may overlap.
 */
#include "engine/audio/AudioSource.h"

#include "engine/platform/Platform.h"

void AudioSource::Play() {
    voice.reset();
    voice = Begin(clip, loop);
}

void AudioSource::PlayOneShot(const Clip& shot) {
    // Finished shots are cleared out here, so the list does not grow with each play.
    std::erase_if(oneShots, [](const auto& each) { return !each->IsPlaying(); });
    if (auto begun = Begin(shot, false)) oneShots.push_back(std::move(begun));
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

std::unique_ptr<Voice> AudioSource::Begin(const Clip& sound, bool repeat) const {
    if (!sound || !IsActiveAndEnabled()) return nullptr;
    return Platform::Get().speaker->Play(sound, {volume, pitch, repeat});
}
