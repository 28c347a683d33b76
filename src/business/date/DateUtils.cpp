#include "business/date/DateUtils.h"

#include "world/scene/SceneData.h"

bool DateUtils::IsMatchTimeOut() {
    const SceneAbstractData& scene = SceneData::Current();
    return scene.nextMatchTime != -1 && scene.nextMatchTime <= scene.enterTime && scene.matchStatus == 0;
}
