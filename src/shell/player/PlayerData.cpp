/*
 * Moves the player's state between the live fields and the `PlayerSaveData` record. `Init` and
 * `InitNew` both end in `Load`, which replaces absent or unusable values and then sets `isInited`;
 * `Flush` goes the other way and builds a fresh record from the live fields. Setters also pass a
 * change on, to the achievements, the audio managers or `GlobalData`, so the order within them
 * matters.
 */
#include "shell/player/PlayerData.h"

#include "engine/platform/Settings.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/clock/TimeUtil.h"
#include "progression/achievement/AchievementChecker.h"
#include "shell/GlobalData.h"
#include "shell/audio/BgmManager.h"
#include "shell/config/SceneConfig.h"

void PlayerData::Init() {
    Load(saveData);
}

void PlayerData::InitNew() {
    // What stands in for the absent members of a record is also where a new player starts.
    Load({.language = GlobalData::Instance().Language});
}

void PlayerData::Load(const PlayerSaveData& saved) {
    const SceneConfig& scenes = SceneConfig::Instance();

    gold = saved.gold;
    // An empty text means a new player, whose creation time is now. A text that is not a number
    // throws here, before `isInited` is set.
    _createTime = saved.GetCreateTime(TimeUtil::GetCurrentSec2019());
    _saveTime = saved.GetSaveTime();
    _clickTipTimes = saved.clickTipTimes;
    _feverTimes = saved.feverTimes;
    // A saved scene that the config does not have, including the empty name of a new record, falls
    // back to the default scene.
    currentScene = scenes.HasScene(saved.lastScene) ? saved.lastScene : scenes.GetDefaultScene().name;
    SetSfxVolumn(saved.sfxVolumn);
    SetBgmVolumn(saved.bgmVolumn);
    _language = saved.language;
    // -1 marks a record without a day stamp. Taking today's keeps the first check in
    // `PlayerProcessor::Update` from announcing a new day at once.
    lastExchangeTodaySec = saved.lastExchangeTodaySec == -1 ? TimeUtil::GetTodaySec2019() : saved.lastExchangeTodaySec;
    lastExchangeSec = saved.lastExchangeSec;
    exchangeTimes = saved.exchangeTimes;
    realCash = saved.realCash;
    realCashTimes = saved.realCashTimes;
    cashLv = saved.cashLv == 0 ? 1 : saved.cashLv;
    cashExchangeMap = saved.cashExchangeMap;
    guide = saved.guide == 0 ? GlobalData::DEFAULT_GUIDE_GROUP : saved.guide;
    isInited = true;
}

void PlayerData::Flush() {
    // `saveTime` is stamped with the present, but `_saveTime` is left alone, so `lastSaveTime()`
    // still tells when the run before this one saved.
    saveData = {
        .gold = gold,
        .createTime = std::to_string(_createTime),
        .saveTime = std::to_string(TimeUtil::GetCurrentSec2019()),
        .clickTipTimes = _clickTipTimes,
        .feverTimes = _feverTimes,
        .sfxVolumn = _sfxVolumn,
        .bgmVolumn = _bgmVolumn,
        .lastScene = currentScene,
        .guide = guide,
        .language = _language,
        .lastExchangeTodaySec = lastExchangeTodaySec,
        .lastExchangeSec = lastExchangeSec,
        .exchangeTimes = exchangeTimes,
        .realCash = realCash,
        .realCashTimes = realCashTimes,
        .cashLv = cashLv,
        .cashExchangeMap = cashExchangeMap,
    };

    Settings& settings = Settings::Instance();
    settings.SetFloat(GlobalData::PLAYERPREFS_SFX, _sfxVolumn);
    settings.SetFloat(GlobalData::PLAYERPREFS_BGM, _bgmVolumn);
    settings.SetString(GlobalData::PLAYERPREFS_LANGUAGE, _language);
    settings.Save();
}

void PlayerData::SetClickTipTimes(int64_t times) {
    // The new count is stored before the check runs. Replacing `kNotLoaded` is not reported, since
    // that is a first value rather than progress: -1 to 5 is silent, 5 to 6 triggers.
    const int64_t previous = std::exchange(_clickTipTimes, times);
    if (previous != times && previous != kNotLoaded) {
        AchievementChecker::CheckHandleTrigger({AchievementType::ClickTipTimes});
    }
}

void PlayerData::SetFeverTimes(int times) {
    if (std::exchange(_feverTimes, times) != times) {
        AchievementChecker::CheckHandleTrigger({AchievementType::FeverTimes});
    }
}

void PlayerData::SetSfxVolumn(float volume) {
    _sfxVolumn = volume;
    SimpleAudioManager::Instance().SetTotalVolumn(volume);
}

void PlayerData::SetBgmVolumn(float volume) {
    _bgmVolumn = volume;
    BgmManager::Instance().SetTotalVolumn(volume);
}

void PlayerData::SetLanguage(std::string language) {
    _language = std::move(language);
    GlobalData::Instance().Language = _language;
}
