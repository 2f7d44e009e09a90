/*
 * Plays nothing, but notes each clip's name and hands out a voice that ends at a set game time.
 * Voices enter themselves in the speaker's list and leave it when destroyed, so the list holds
 * those still owned by someone. They refer to that list, so no voice may outlive its speaker.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Speaker.h"

/// A speaker that notes what it is asked to play. Sounds last their length in game time.
class RecordingSpeaker : public Speaker {
public:
    std::unique_ptr<Voice> Play(const Clip& clip, Manner manner) override {
        played.push_back(clip->name);
        // A clip of 3 s at pitch 2 ends after 1.5 s; a loop never ends by itself.
        return std::make_unique<TimedVoice>(voices, clip->name,
                                            manner.loop ? INFINITY : Time::Now() + clip->Length() / manner.pitch);
    }

    int TimesPlayed(const std::string& name) const { return static_cast<int>(std::ranges::count(played, name)); }

    bool IsSounding(const std::string& name) const {
        return std::ranges::any_of(voices,
                                   [&](const auto* voice) { return voice->name == name && voice->IsPlaying(); });
    }

    std::vector<std::string> played;  ///< Clip names such as "win", oldest first.

private:
    struct TimedVoice : Voice {
        TimedVoice(std::vector<TimedVoice*>& all, std::string name, double end)
            : all(all), name(std::move(name)), end(end) {
            all.push_back(this);
        }
        ~TimedVoice() override { std::erase(all, this); }
        bool IsPlaying() const override { return Time::Now() < end; }

        std::vector<TimedVoice*>& all;
        std::string name;
        double end;
    };

    std::vector<TimedVoice*> voices;
};
