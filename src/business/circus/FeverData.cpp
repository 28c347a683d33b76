/*
 * Keeps the points and the last fever of each scene. AddFeverValue fills the gauge, StartFever
 * empties it and notes a start and an end, and the status is worked out from these and the clock
 * at each query, so no call is needed to end a fever. The thresholds come from config lists by
 * park level.
 */
#include "business/circus/FeverData.h"

#include "framework/clock/TimeUtil.h"
#include "shell/config/GlobalConfig.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

namespace {

/// A park level past the end of the list takes the last entry.
int ForParkLevel(const std::vector<int>& values, std::string_view sceneName) {
    // With an empty list the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (values.empty()) return 0;
    const SceneAbstractData* scene = SceneData::Instance().GetScene(sceneName);
    // With three entries, level 1 takes the second and level 5 the third. An unknown scene counts
    // as level 0.
    return values[std::clamp(scene ? scene->level : 0, 0, static_cast<int>(values.size()) - 1)];
}

}  // namespace

int FeverData::GetNormalFeverValue(std::string_view sceneName) {
    return ForParkLevel(GlobalConfig::Instance().feverNormalValues, sceneName);
}

int FeverData::GetDoubleFeverValue(std::string_view sceneName) {
    return ForParkLevel(GlobalConfig::Instance().feverDoubleValues, sceneName);
}

void FeverData::AddFeverValue(std::string_view sceneName, int addValue) {
    if (int* points = FindValue(_feverMap, sceneName)) {
        *points = std::min(*points + addValue, GetDoubleFeverValue(sceneName));
    } else {
        _feverMap.emplace(sceneName, addValue);
    }
}

int FeverData::GetFeverValue(std::string_view sceneName) const {
    return ValueOr(_feverMap, sceneName, 0);
}

void FeverData::StartFever(std::string_view sceneName) {
    const std::string name(sceneName);
    // Reads the points and empties the gauge in one step. The test is for equality: 40 points of
    // 40 start a double fever, 39 a normal one.
    const bool isFull = std::exchange(_feverMap[name], 0) == GetDoubleFeverValue(name);
    const float now = TimeUtil::shareRealTimeSincePlay();
    // A new start replaces the scene's previous fever, so time left from that one is not added.
    _lastFevers[name] = {isFull ? FEVER_DOUBLE : FEVER_NORMAL, now, now + GetFeverTime()};
}

int FeverData::GetFeverStatus(std::string_view sceneName) const {
    const Fever* fever = FindValue(_lastFevers, sceneName);
    const float now = TimeUtil::shareRealTimeSincePlay();
    // The end itself is outside the fever: one that starts at 100 is over at 160.
    return fever && fever->start <= now && now < fever->end ? fever->kind : FEVER_NONE;
}

bool FeverData::IsCurrentSceneInFever() const {
    return GetFeverStatus(PlayerData::Instance().currentScene) != FEVER_NONE;
}

FeverSaveData FeverData::GetPointsToSave() const {
    FeverSaveData points;
    if (PlayerData::Instance().feverTimes() > 0) return points;
    for (const auto& [sceneName, value] : _feverMap) points[sceneName] = value;
    return points;
}

void FeverData::RestorePoints(const FeverSaveData& saved) {
    // An older or edited save may hold a gauge from after the first fever.
    if (PlayerData::Instance().feverTimes() > 0) return;
    for (const auto& [sceneName, value] : saved) {
        // Both this test and the limit below look the scene up, so the scenes and their levels
        // must be in place before the points are restored.
        if (value > 0 && SceneData::Instance().GetScene(sceneName)) {
            _feverMap[sceneName] = std::min(value, GetDoubleFeverValue(sceneName));
        }
    }
}

float FeverData::GetFeverRemainRate(std::string_view sceneName) const {
    const Fever* fever = FindValue(_lastFevers, sceneName);
    // 15 seconds into a fever of 60 this is 0.75, and 75 seconds after the start it is -0.25.
    return fever ? 1 - (TimeUtil::shareRealTimeSincePlay() - fever->start) / (fever->end - fever->start) : 0;
}
