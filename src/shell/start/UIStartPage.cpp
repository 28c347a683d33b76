/*
 * Binds the page's background, to which StartMenuProcessor attaches the tap handler.
 */
#include "shell/start/UIStartPage.h"

#include "engine/assets/Fields.h"

template class ComponentType<UIStartPage>;

void UIStartPage::Bind(Fields& fields) {
    BIND_FIELDS(fields, evtImageBg);
}
