#pragma once

#include <string>

#include "framework/singleton/MonoSingleton.h"
#include "shell/save/SaveDictionary.h"

namespace LanguageEnum {

inline constexpr const char* Chinese = "Chinese";
inline constexpr const char* English = "English";

}  // namespace LanguageEnum

/// The few values that every feature reads.
class GlobalData : public MonoSingleton<GlobalData> {
public:
    static constexpr const char* DEFAULT_SCENE_NAME = "city_a";
    static constexpr int DEFAULT_GUIDE_GROUP = 1001;
    // The keys of the settings store.
    static constexpr const char* PLAYERPREFS_SFX = "sfxVolumn";
    static constexpr const char* PLAYERPREFS_BGM = "bgmVolumn";
    static constexpr const char* PLAYERPREFS_LANGUAGE = "language";

    bool IsChinese() const { return Language == LanguageEnum::Chinese; }

    /// Empty until the save is read.
    SaveDictionary saveDict;
    std::string IOS_APP_ID;
    /// Names the game in the address of its store page.
    std::string ANDROID_APP_ID = Application::Current().GetOptions().build.appId;
    /// Anything but Chinese behaves as English.
    std::string Language = LanguageEnum::English;
};
