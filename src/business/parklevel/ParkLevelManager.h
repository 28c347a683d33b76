#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "business/parklevel/CircusParkLevelData.h"
#include "framework/singleton/MonoSingleton.h"
#include "framework/timer/TimeCounter.h"
#include "progression/achievement/AchievementChecker.h"
#include "progression/achievement/AchievementFactory.h"

class SceneAbstractData;

/// Raises the current scene's park level when a level's conditions are met, and guards the functions that levels
/// unlock.
class ParkLevelManager : public MonoSingleton<ParkLevelManager> {
public:
    /// Starts a new ladder, which grows a level at a time and is judged once it is complete.
    void InitByScene(std::string sceneName);
    /// Finishes the ladder at once.
    void ForceInitAll();
    /// Takes at most one step: to the first level ahead whose conditions are all met.
    void CheckLevelUp();
    void CheckHandleTrigger(AchievementTypes achievementTypes, const AchievementTrigger& trigger);

    /// `funcIndex` is one of `UnlockConfig`'s constants. A function that no level lists is always open.
    bool FuncCanCall(const std::string& sceneName, const std::string& funcIndex) const;
    /// The toast that says that the function is locked.
    void FuncShowNeedUnlock(const std::string& funcIndex) const;
    /// `FuncCanCall` in the current scene, with the toast when the answer is no. For the buttons that lead to a
    /// function.
    bool RequireFunc(const std::string& funcIndex) const;
    /// Sets the scene's `unlockFuncs` to the functions of all levels up to its own.
    static void RebuildUnlockFuncs(SceneAbstractData& scene);

    std::vector<CircusParkLevelData> levelDatas;

private:
    static constexpr float kWarmUpIntervalMs = 50;

    /// Builds the next level, or finishes the ladder when there is none.
    void Step();
    std::span<const CircusParkLevelData> GetLevelsAhead() const;

    AchievementFactory _factory;
    AchievementChecker _checker;
    std::string _sceneName;
    bool _isInitAll = true;
    TimeCounter _warmUp{kWarmUpIntervalMs, {this, &ParkLevelManager::Step}};
};
