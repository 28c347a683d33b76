/*
 * Plays sound effects through the shared audio player and lowers the music under an attraction's
 * sound. The effects and the music each have a flag for their first use, at which the player may
 * take its volume from the settings store. PlayBuildingSfx finds its clip through the building
 * table, ducks the music and leaves a timer behind to bring it back up.
 */
#include "shell/audio/SfxUtils.h"

#include <fmt/core.h>

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Settings.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/timer/TimeCounter.h"
#include "shell/GlobalData.h"
#include "shell/audio/BgmManager.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/BuildingConfig.h"
#include "shell/player/PlayerData.h"

namespace {

constexpr std::string_view _BUILDING_CLICK_SFX_PATH = "sfx/building/{0}";
constexpr float kDuckedMusic = 0.3f;
/// A volume of the player record before the save is read.
constexpr float kNotLoaded = -1;

struct SoundState {
    bool isFirstPlaySfx = true;
    bool isFirstPlayBgm = true;
    /// Brings the music back up after an attraction's sound.
    std::optional<TimeCounter> tcAudio;
};

/// Gives a player the volume of the settings store, unless the player record has set one already.
template <typename Player>
void ApplyStoredVolume(Player& player, float recordVolume, std::string_view key) {
    // BgmManager starts at 1, so another value has been set on purpose and is kept. With a stored
    // 0.4, a player at 1 goes to 0.4 while the record reads -1, but stays at 1 once the record
    // holds 0.7.
    if (player.totalVolumn() == 1 && recordVolume == kNotLoaded) {
        player.SetTotalVolumn(Settings::Instance().GetFloat(key, 1));
    }
}

}  // namespace

void SfxUtils::Play(std::string_view name) {
    auto& player = SimpleAudioManager::Instance();
    // The flag drops on the first call even if no volume is applied, so later calls skip the
    // check.
    if (std::exchange(AppLocal<SoundState>().isFirstPlaySfx, false)) {
        ApplyStoredVolume(player, PlayerData::Instance().sfxVolumn(), GlobalData::PLAYERPREFS_SFX);
    }
    if (const auto* clip = GameLoader::LoadObjectSync<AudioClip>("sfx/" + std::string(name))) player.PlayAudio(clip);
}

void SfxUtils::PlayUIOpen() {
    Play("sfx_openui");
}

void SfxUtils::PlayBuildingSfx(const std::string& sceneName, int buildingIndex) {
    const BuildingConfigData* row = BuildingConfig::Instance().GetBuildingCfg(sceneName, buildingIndex);
    // Without a table row or a sound name the music is not ducked either.
    if (!row || row->clickSfx.empty()) return;
    const auto* clip = GameLoader::LoadObjectSync<AudioClip>(fmt::format(_BUILDING_CLICK_SFX_PATH, row->clickSfx));
    if (!clip) return;

    SimpleAudioManager::Instance().PlayAudio(clip);
    auto& music = BgmManager::Instance();
    const Callback<> restoreMusic{&music, [&music] { music.SetAdditionVolumn(1); }};
    // A new sound replaces the counter of the one before, so the wait is measured from the latest
    // click. A clip length of 2.5 gives a count of 2500.
    AppLocal<SoundState>().tcAudio.emplace(clip->GetLength() * 1000, restoreMusic).Start();
    music.SetAdditionVolumn(kDuckedMusic);
}

void SfxUtils::CheckInitBgm() {
    // BgmManager::Play calls this for each track, but it acts on the first call alone.
    if (std::exchange(AppLocal<SoundState>().isFirstPlayBgm, false)) {
        ApplyStoredVolume(BgmManager::Instance(), PlayerData::Instance().bgmVolumn(), GlobalData::PLAYERPREFS_BGM);
    }
}
