/*
 * Frames the achievement list as a window: it passes refreshes on to the bound list component,
 * asks for a banner when it starts and dispatches an event once it has closed.
 */
#include "progression/achievement/UIAchievement.h"

#include "engine/assets/Fields.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/achievement/UITabCircusAchievement.h"
#include "shell/ads/ADManager.h"

template class ComponentType<UIAchievement>;

void UIAchievement::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, uiAchievement);
}

void UIAchievement::Start() {
    DelayCloseButton();
    ADManager::Instance().ShowBanner("Achievement", 1);
}

void UIAchievement::RefreshUI() {
    uiAchievement->RefreshUI();
}

void UIAchievement::OnClosed() {
    Dispatch(MEvent_AchievementUIClose{});
}
