/*
 * Binds the publicity tab hosted by a standalone window and, when that window has closed,
 * announces it with an event for other modules.
 */
#include "business/circus/UICircusPublic.h"

#include "business/circus/CircusEvents.h"
#include "business/circus/UITabCircusPublic.h"
#include "engine/assets/Fields.h"
#include "framework/module/ModuleEventManager.h"

template class ComponentType<UICircusPublic>;

void UICircusPublic::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, uiPublic);
}

void UICircusPublic::OnClosed() {
    Dispatch(MEvent_CircusPublicUIClose{});
}
