/*
 * Sets up the circus window's tabs, puts an unlock check in front of the publicity tab, and
 * dispatches an event when the window has closed.
 */
#include "business/circus/UICircusDev.h"

#include "business/circus/CircusEvents.h"
#include "business/circus/UITabCircusDev.h"
#include "business/parklevel/ParkLevelManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/UnlockConfig.h"
#include "shell/ui/widgets/UITabLoad.h"

template class ComponentType<UICircusDev>;

void UICircusDev::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, tabLoad, textPublic);
}

void UICircusDev::OnCreate() {
    constexpr int kPublicTab = 1;
    tabLoad->OnValidHandle = [](int tab) {
        // For the other tabs the left side is already true, so RequireFunc runs just when the
        // publicity tab is asked for.
        return tab != kPublicTab || ParkLevelManager::Instance().RequireFunc(UnlockConfig::FUNC_PUBLIC);
    };
}

void UICircusDev::RefreshDevTab() {
    if (const auto tab = tabLoad->anchor->GetComponentInDirectChildren<UITabCircusDev>()) tab->RefreshUI();
}

void UICircusDev::OnClosed() {
    Dispatch(MEvent_CircusUIDevClose{});
}
