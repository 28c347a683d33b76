/*
 * `SetData` fills the box and stores the callback, and the button, wired in `Start`, takes the
 * view off the pop-up layer before running it.
 */
#include "shell/ui/common/AlertBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<AlertBox>;

void AlertBox::SetData(const std::string& title, const std::string& content, Callback<> onClosed) {
    if (!title.empty()) textTitle->SetText(title);
    textContent->SetText(content);
    callback = std::move(onClosed);
}

void AlertBox::Bind(Fields& fields) {
    BIND_FIELDS(fields, textContent, textTitle, btnEnter);
}

void AlertBox::Start() {
    btnEnter->onClick.Add(this, &AlertBox::Dismiss);
}

void AlertBox::Dismiss() {
    LayerManager::uiContainer().RemovePopUp(GetNode());
    // The member is emptied before the call, so a stored callback runs at most once.
    std::exchange(callback, nullptr)();
}
