/*
 * Answers calendar questions from the current scene's record, read afresh on each call, so nothing
 * here can go stale.
 */
#include "business/date/DateUtils.h"

#include <cmath>

#include "framework/collections/Lookup.h"
#include "shell/config/MatchConfig.h"
#include "world/scene/SceneData.h"

bool DateUtils::HasMatchAhead() {
    return SceneData::Current().nextMatchTime != kNoMatch;
}

bool DateUtils::IsFeePaid() {
    return SceneData::Current().matchStatus == kFeePaid;
}

bool DateUtils::IsMatchDue() {
    const SceneAbstractData& scene = SceneData::Current();
    // `kNoMatch` is -1, which lies below an `enterTime` of zero or more, so without the first test
    // a finished ladder would look like a due match.
    return HasMatchAhead() && scene.nextMatchTime <= scene.enterTime;
}

bool DateUtils::IsMatchTimeOut() {
    return IsMatchDue() && !IsFeePaid();
}

int DateUtils::GetLastDate() {
    if (!HasMatchAhead()) return -1;
    const SceneAbstractData& scene = SceneData::Current();
    // Floors instead of truncating: 90 seconds ahead gives 1, 30 ahead gives 0, and 30 overdue
    // gives -1. That last value is also the answer for no match, so callers tell the two apart
    // with `HasMatchAhead`.
    return static_cast<int>(std::floor((scene.nextMatchTime - scene.enterTime) / kSecondsPerDay));
}

bool DateUtils::HasReward() {
    return SceneData::Current().matchReward != kNoMatch;
}

const MatchConfigData* DateUtils::GetRewardMatch() {
    return ElementAt(MatchConfig::Instance().matchList, SceneData::Current().matchReward);
}
