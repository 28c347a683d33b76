#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

/// The machine's sound device, through OpenAL. With no device it plays nothing.
class Speakers : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, const Playback& playback) override;
    /// Holds every sound where it is, and lets the mixer rest.
    void SetPaused(bool paused);

private:
    struct Connection;

    std::unique_ptr<Connection> _connection;
};
