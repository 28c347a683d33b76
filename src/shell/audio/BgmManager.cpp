/*
 * Plays looped music on audio sources that move between a current, a fading and a spare slot. Play
 * requests a clip, and PlayClip, once it arrives, moves the current source to the fading slot and
 * starts the clip on the spare. Update lowers the fading source frame by frame until
 * RetireLastSource makes it the spare again. Pausing, ducking and the player's volume all reach
 * the current source through ApplyVolume.
 */
#include "shell/audio/BgmManager.h"

#include <fmt/core.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/GameLoader.h"

namespace {

constexpr std::string_view BGM_PATH = "bgm/{0}";
/// The volume below which a fading track is cut off.
constexpr float kFadeFloor = 0.1f;
/// Volume lost per frame.
constexpr float FADE_OUT_INITERVAL = 0.01f;

void StopSource(const Ref<AudioSource>& source) {
    if (!source) return;
    source->SetClip(nullptr);
    // Otherwise a pitch set by SetSpeed would carry over to the next track on this source.
    source->SetPitch(1);
}

}  // namespace

void BgmManager::Play(std::string_view bgmName) {
    SfxUtils::CheckInitBgm();
    Resume();
    _currentBgmName = fmt::format(BGM_PATH, bgmName);
    const auto playIfLatest = [this](const AudioClip* clip, const std::string& path) {
        // Loads may arrive late: after Play("a") and Play("b"), the clip for "bgm/a" no longer
        // matches the stored name and is dropped.
        if (path == _currentBgmName) PlayClip(clip);
    };
    GameLoader::LoadObject<AudioClip>(_currentBgmName, {this, playIfLatest});
}

void BgmManager::Pause() {
    _isPause = true;
    ApplyVolume();
}

void BgmManager::Resume() {
    _isPause = false;
    ApplyVolume();
}

void BgmManager::SetSpeed(float speed) {
    if (_curSource && _curSource->IsPlaying()) _curSource->SetPitch(speed);
}

void BgmManager::Stop() {
    for (const auto& source : {_lastSource, _curSource, _tmpSource}) StopSource(source);
}

void BgmManager::Update() {
    if (!_lastSource) return;
    // From volume 1 the fade takes about 90 frames, or 1.5 seconds at 60 frames a second. A source
    // already below the floor is retired at once.
    if (_lastSource->GetVolume() >= kFadeFloor) {
        _lastSource->SetVolume(_lastSource->GetVolume() - FADE_OUT_INITERVAL);
    } else {
        RetireLastSource();
    }
}

void BgmManager::PlayClip(const AudioClip* clip) {
    if (_curSource && _curSource->GetClip() == clip) return;
    // Only one track can be faded, so one that is fading still gives way at once.
    if (_lastSource) RetireLastSource();
    _lastSource = _curSource;
    _curSource = std::exchange(_tmpSource, nullptr);
    // This happens for the first two tracks. From then on, two sources swap places.
    if (!_curSource) _curSource = Node::Create("bgm", &GetNode())->AddComponent<AudioSource>();

    _curSource->SetClip(clip);
    _curSource->SetLoop(true);
    ApplyVolume();
    _curSource->Play();
}

void BgmManager::RetireLastSource() {
    StopSource(_lastSource);
    _tmpSource = std::exchange(_lastSource, nullptr);
}

void BgmManager::SetFactor(float& factor, float value) {
    if (std::exchange(factor, value) != value) ApplyVolume();
}

void BgmManager::ApplyVolume() {
    // The factors multiply: a player volume of 0.5 with ducking at 0.3 gives 0.15. A pause leaves
    // both untouched, so Resume restores the same volume.
    if (_curSource) _curSource->SetVolume(_isPause ? 0 : _totalVolumn * _addtionVolumn);
}
