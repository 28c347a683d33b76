#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, and stops when it is switched off. What it reports follows game time, and so is the same
/// with or without a sound device.
///
/// In a template: `<AudioSource clip="sfx/sfx_poster" volume="0.8" loop="false"/>`.
class AudioSource : public Component {
public:
    const AudioClip* GetClip() const { return _clip; }
    /// Stops the clip that plays. Null is no clip.
    void SetClip(const AudioClip* clip);
    float GetVolume() const { return _playback.volume; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    /// From the start. Does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

protected:
    void Bind(Fields& fields) override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void AdjustVoice();

    const AudioClip* _clip = nullptr;
    Playback _playback;
    bool _playing = false;
    /// Seconds into the clip.
    double _position = 0;
    std::unique_ptr<Voice> _voice;
};
