/*
 * Gives each entry of listSounds an AudioSource of its own in OnCreate, which Play and Stop then
 * find by name.
 */
#include "game/startup/AudioSystem.h"

#include <algorithm>

void AudioSystem::OnCreate() {
    for (Sound& sound : listSounds) {
        auto& source = Owner().Add<AudioSource>();
        source.clip = sound.soundClip;
        source.volume = sound.soundVolume;
        source.pitch = sound.soundPitch;
        source.loop = sound.soundLoop;
        sound.soundSource = source;
    }
}

// When two sounds share a name, the first in the list is found.
AudioSource* AudioSystem::SourceOf(const std::string& name) const {
    const auto found = std::ranges::find(listSounds, name, &Sound::soundName);
    return found == listSounds.end() ? nullptr : found->soundSource.Get();
}

void AudioSystem::Play(const std::string& name) {
    if (AudioSource* source = SourceOf(name); source && Prefs->isFxActive()) source->Play();
}

// Effects switched off do not hold this back, so a loop already running can still be stopped.
void AudioSystem::Stop(const std::string& name) {
    if (AudioSource* source = SourceOf(name)) source->Stop();
}
