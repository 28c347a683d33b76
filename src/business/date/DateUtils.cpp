#include "business/date/DateUtils.h"

#include <cmath>

#include "world/scene/SceneData.h"

bool DateUtils::IsMatchTimeOut() {
    const SceneAbstractData& scene = SceneData::Current();
    return scene.nextMatchTime != -1 && scene.nextMatchTime <= scene.enterTime && scene.matchStatus == 0;
}

int DateUtils::GetLastDate() {
    const SceneAbstractData& scene = SceneData::Current();
    if (scene.nextMatchTime == -1) return -1;
    return static_cast<int>(std::floor((scene.nextMatchTime - scene.enterTime) / kSecondsPerDay));
}
