/*
 * Creates one looping music source that outlives scene changes, and does nothing when a
 * MusicPlayer can already be found.
 */
#include "scenes/player/Music.h"

#include "engine/core/Search.h"
#include "game/player/MusicPlayer.h"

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
