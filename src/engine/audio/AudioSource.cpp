/*
 * Keeps two things apart: the voice, which makes the sound and may be missing, and _playing with
 * _position, which Update moves on by game time and pitch. The setters for volume, pitch and loop
 * store their value first and then pass it to the voice if there is one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

template class ComponentType<AudioSource>;

void AudioSource::SetClip(const AudioClip* clip) {
    // Update reads _clip without a check while _playing is set, so playing must end before the
    // clip can become null.
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _playback.volume = std::clamp(volume, 0.0f, 1.0f);
    AdjustVoice();
}

void AudioSource::SetPitch(float pitch) {
    _playback.pitch = pitch;
    AdjustVoice();
}

void AudioSource::SetLoop(bool loop) {
    _playback.loop = loop;
    AdjustVoice();
}

void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    _playing = true;
    if (AudioOutput* output = Application::Current().GetServices().audio) _voice = output->Play(*_clip, _playback);
}

void AudioSource::Stop() {
    _voice.reset();
    _playing = false;
    _position = 0;
}

void AudioSource::Bind(Fields& fields) {
    BIND_FIELDS(fields, _clip);
    fields.Bind("volume", _playback.volume);
    fields.Bind("loop", _playback.loop);
}

void AudioSource::Update() {
    // The voice outlasts the clip: the speakers run a little behind game time, and the last samples are still theirs.
    if (_voice) _voice->Update();
    if (!_playing) return;
    _position += Time::Delta() * _playback.pitch;
    if (_position < _clip->GetLength()) return;
    _playing = _playback.loop;
    // Carries the overshoot into the next round: at 2.1 seconds of a 2 second loop it goes on from
    // 0.1.
    _position = std::fmod(_position, _clip->GetLength());
}

void AudioSource::AdjustVoice() {
    if (_voice) _voice->Adjust(_playback);
}
