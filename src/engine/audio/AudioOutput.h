#pragma once

#include <memory>

class AudioClip;

struct Playback {
    float volume = 1;
    /// Changes the speed too.
    float pitch = 1;
    bool loop = false;
};

/// One clip on its way to the speakers. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Adjust(const Playback& playback) = 0;
    /// Keeps it supplied with samples. Once a frame.
    virtual void Update() = 0;
};

/// The speakers. Game code uses an `AudioSource`.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when the clip will not be heard.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const Playback& playback) = 0;
};
