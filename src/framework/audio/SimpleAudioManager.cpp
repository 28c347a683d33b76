/*
 * Keeps a pool of sources at one shared volume, which is worked out again when a sound is added, a
 * sound ends or the total changes. PlayAudio gets its source from TakeSource, and Update finds the
 * sources that have fallen silent and takes their clips off.
 */
#include "framework/audio/SimpleAudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

void SimpleAudioManager::PlayAudio(const AudioClip* clip) {
    AudioSource& source = TakeSource();
    source.SetClip(clip);
    // The new sound is not playing yet, so it is not counted: with two others playing, the factor
    // is 1 - 0.3 = 0.7.
    RefreshVolumes();
    source.Play();
}

void SimpleAudioManager::SetTotalVolumn(float volume) {
    if (std::exchange(_totalVolumn, volume) != volume) RefreshVolumes();
}

void SimpleAudioManager::ClearAll() {
    for (const AudioItem& item : std::exchange(_audioSouces, {})) item.source->GetNode().Destroy();
}

void SimpleAudioManager::Update() {
    bool anyFinished = false;
    for (AudioItem& item : _audioSouces) {
        const bool playing = item.source->IsPlaying();
        // True only on the change from playing to silent, so an idle source is not cleared again
        // in later frames.
        if (std::exchange(item.wasPlaying, playing) && !playing) {
            item.source->SetClip(nullptr);
            anyFinished = true;
        }
    }
    if (anyFinished) RefreshVolumes();
}

// Grows the pool to its limit before it reuses an idle source. When all are playing, the one
// created last is cut off.
AudioSource& SimpleAudioManager::TakeSource() {
    if (std::ssize(_audioSouces) < maxAdditionCount) {
        _audioSouces.push_back({.source = Node::Create("audio", &GetNode())->AddComponent<AudioSource>()});
        return *_audioSouces.back().source;
    }
    for (const AudioItem& item : _audioSouces) {
        if (!item.source->IsPlaying()) return *item.source;
    }
    AudioSource& last = *_audioSouces.back().source;
    last.Stop();
    return last;
}

void SimpleAudioManager::RefreshVolumes() {
    const auto playing = std::ranges::count_if(_audioSouces, [](const auto& item) { return item.source->IsPlaying(); });
    const float volume = std::max(1 + additionFactor * static_cast<float>(playing), minVolumn) * _totalVolumn;
    for (const AudioItem& item : _audioSouces) item.source->SetVolume(volume);
}
