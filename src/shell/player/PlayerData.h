#pragma once

#include <cstdint>
#include <string>

#include "framework/singleton/MonoSingleton.h"
#include "shell/player/PlayerSaveData.h"

/// What belongs to the player rather than to one park.
class PlayerData : public MonoSingleton<PlayerData> {
public:
    /// Takes everything from `saveData`. The language in force stays as it is.
    void Init();
    void InitNew();
    /// Refills `saveData`, and stores the volumes and the language in the settings.
    void Flush();

    /// The wall-clock second of the last save before this run; 0 in a new game.
    int64_t lastSaveTime() const { return _saveTime; }

    // A change of either counter is reported to the achievements.
    int64_t clickTipTimes() const { return _clickTipTimes; }
    void SetClickTipTimes(int64_t times);
    int feverTimes() const { return _feverTimes; }
    void SetFeverTimes(int times);

    // The setters also put the value into effect.
    float sfxVolumn() const { return _sfxVolumn; }
    void SetSfxVolumn(float volume);
    float bgmVolumn() const { return _bgmVolumn; }
    void SetBgmVolumn(float volume);
    const std::string& language() const { return _language; }
    void SetLanguage(std::string language);

    /// The record last read or flushed.
    PlayerSaveData saveData;
    bool isInited = false;
    std::string currentScene;
    /// Diamonds.
    int64_t gold = 0;
    /// The tutorial group to run next.
    int guide = 0;
    /// The day stamp last seen.
    int64_t lastExchangeTodaySec = 0;
    /// The wall-clock second of the last exchange.
    int64_t lastExchangeSec = 0;
    int exchangeTimes = 0;
    /// In cents.
    int realCash = 0;
    int realCashTimes = 0;
    int cashLv = 0;
    OrderedMap<int, int> cashExchangeMap;

private:
    static constexpr int kNotLoaded = -1;

    void Load(const PlayerSaveData& saved);

    int64_t _createTime = 0;
    int64_t _saveTime = 0;
    int64_t _clickTipTimes = kNotLoaded;
    int _feverTimes = 0;
    float _sfxVolumn = kNotLoaded;
    float _bgmVolumn = kNotLoaded;
    std::string _language;
};
