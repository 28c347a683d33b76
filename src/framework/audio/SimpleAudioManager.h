#pragma once

#include <vector>

#include "framework/singleton/MonoSingleton.h"

class AudioClip;
class AudioSource;

inline namespace ZellLib {

/// Plays effects on a bounded set of sources, and turns them all down as more overlap so that the mix does not clip.
class SimpleAudioManager : public MonoSingleton<SimpleAudioManager> {
public:
    void PlayAudio(const AudioClip* clip);
    /// The master factor of all effects.
    float totalVolumn() const { return _totalVolumn; }
    void SetTotalVolumn(float volume);
    /// Destroys every source.
    void ClearAll();

    /// The most sources there may be.
    int maxAdditionCount = 15;
    /// The change in volume for each source that plays.
    float additionFactor = -0.15f;
    float minVolumn = 0.1f;

protected:
    void Update() override;

private:
    struct AudioItem {
        Ref<AudioSource> source;
        bool wasPlaying = false;
    };

    AudioSource& TakeSource();
    void RefreshVolumes();

    std::vector<AudioItem> _audioSouces;
    float _totalVolumn = 1;
};

}  // namespace ZellLib
