/*
 * Fills an image according to the real time passed since SetData, worked out afresh each frame, so
 * uneven frames add no drift.
 */
#include "world/building/overlay/UIBuildingProgress.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "framework/clock/TimeUtil.h"

template class ComponentType<UIBuildingProgress>;

void UIBuildingProgress::SetData(float countTime) {
    _startTime = TimeUtil::shareRealTimeSincePlay();
    _recordTime = countTime;
    imageProgress->fillAmount = 0;
}

void UIBuildingProgress::Bind(Fields& fields) {
    BIND_FIELDS(fields, imageProgress);
}

void UIBuildingProgress::Update() {
    const float passed = TimeUtil::shareRealTimeSincePlay() - _startTime;
    // A duration of zero goes straight to full and is never used as a divisor.
    imageProgress->fillAmount = passed < _recordTime ? passed / _recordTime : 1;
}
