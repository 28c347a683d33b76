#pragma once

#include <string>

#include "framework/singleton/MonoSingleton.h"
#include "progression/achievement/AchievementChecker.h"
#include "progression/achievement/AchievementFactory.h"

/// The current scene's unclaimed achievements, with their live progress.
class AchievementManager : public MonoSingleton<AchievementManager> {
public:
    /// With the cash feature on, one claim in this many costs a video.
    static constexpr size_t ACHIEVEMENT_AD_TIMES = 8;

    /// Starts a new list, which grows by one row a frame.
    void InitByScene(std::string sceneName);
    /// Finishes the list at once.
    void ForceInitAll();
    /// Those that can be claimed come first.
    void SortShowDatas();
    void RemoveAchievement(const AchievementConfigData& cfgData);

    /// Empty when there is none.
    Ref<AchievementShowData> GetTopAchievementHasReward() const { return FindFirst(true); }
    Ref<AchievementShowData> GetTopAchievementNoReward() const { return FindFirst(false); }

    void CheckHandleTrigger(AchievementTypes achievementTypes, const AchievementTrigger& trigger);

    AchievementList achieveDatas;

protected:
    void Update() override;

private:
    /// Reads the next row, or finishes the list when there is none.
    void Step();
    Ref<AchievementShowData> FindFirst(bool hasReward) const;

    AchievementFactory _factory;
    AchievementChecker _checker;
    std::string _sceneName;
    bool _isInitAll = true;
    int _readIndex = 0;
    int64_t _lastStepFrame = -1;
};
