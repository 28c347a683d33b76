#pragma once

#include <string>
#include <string_view>

#include "framework/singleton/MonoSingleton.h"

class AudioClip;
class AudioSource;

/// The looped background music: one track at a time, with the old one fading out under the new.
class BgmManager : public MonoSingleton<BgmManager> {
public:
    /// Requests "bgm/<bgmName>". The latest request wins, and a track that plays already is not restarted.
    void Play(std::string_view bgmName);
    /// Mutes the track, which runs on.
    void Pause();
    void Resume();
    /// The pitch of the current track.
    void SetSpeed(float speed);
    void Stop();

    /// The player's music volume, from 0 to 1.
    float totalVolumn() const { return _totalVolumn; }
    void SetTotalVolumn(float volume) { SetFactor(_totalVolumn, volume); }
    /// The factor that ducks the music under an attraction's sound.
    float additionVolumn() const { return _addtionVolumn; }
    void SetAdditionVolumn(float factor) { SetFactor(_addtionVolumn, factor); }

protected:
    void Update() override;

private:
    void PlayClip(const AudioClip* clip);
    void RetireLastSource();
    void SetFactor(float& factor, float value);
    void ApplyVolume();

    float _addtionVolumn = 1;
    float _totalVolumn = 1;
    /// The old track, while it fades out.
    Ref<AudioSource> _lastSource;
    Ref<AudioSource> _curSource;
    /// A spare for the next track.
    Ref<AudioSource> _tmpSource;
    bool _isPause = false;
    std::string _currentBgmName;
};
