/*
 * Creates the named effects of a run and, unless a MusicPlayer can already be found, a looping
 * music object that outlives scene changes.
 */
#include "scenes/player/Sounds.h"

#include "engine/core/Search.h"
#include "game/player/MusicPlayer.h"

AudioSystem& BuildRunSounds() {
    auto& audio = Object::Create("AudioSystem").Add<AudioSystem>();
    // The name is also the file name: "win" plays sounds/win.wav, so a new effect needs a matching
    // file.
    for (const std::string name : {"win", "death", "portal", "checkpoint"})
        audio.listSounds.push_back({.soundName = name, .soundClip = "sounds/" + name + ".wav"});
    return audio;
}

void BuildMusic() {
    if (FindFirst<MusicPlayer>()) return;
    Object& music = Object::Create("Music");
    music.KeepAcrossScenes();
    auto& source = music.Add<AudioSource>();
    source.clip = AudioClip::Load("sounds/music.wav");
    source.volume = 0.3f;
    source.loop = true;
    music.Add<MusicPlayer>().source = source;
}
