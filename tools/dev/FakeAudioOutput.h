#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

/// Silent speakers that note what they are given.
class FakeAudioOutput : public AudioOutput {
public:
    /// Resource paths, oldest first.
    std::vector<std::string> played;

    std::unique_ptr<Voice> Play(const AudioClip& clip, const Playback& /*playback*/) override {
        played.push_back(clip.GetPath());
        return nullptr;
    }
};
