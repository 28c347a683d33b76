/*
 * Swaps two objects by the real time since the mask was enabled: for the first second `objFirst`
 * stays, and beyond it `objLast` shows. Disabling resets the pair for the next showing.
 */
#include "shell/ui/common/LoadingUI.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"

template class ComponentType<LoadingUI>;

void LoadingUI::Bind(Fields& fields) {
    BIND_FIELDS(fields, objFirst, objLast, textContent);
}

void LoadingUI::OnEnable() {
    _lastShowTime = TimeUtil::shareRealTimeSincePlay();
}

void LoadingUI::Update() {
    if (TimeUtil::shareRealTimeSincePlay() - _lastShowTime > FIRST_INTERVAL) SetDraggingOn(true);
}

void LoadingUI::SetDraggingOn(bool draggingOn) {
    objFirst->SetActive(!draggingOn);
    objLast->SetActive(draggingOn);
}
