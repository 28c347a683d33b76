/*
 * Copies a question into the bound texts and keeps its two callbacks until a button is pressed.
 * Both buttons lead to `Answer`, which removes the box from the pop-up layer and then runs the
 * chosen callback. `ADConfirm` shares all of this and is registered as a type of its own.
 */
#include "shell/ui/common/Confirm.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<Confirm>;
template class ComponentType<ADConfirm>;

void Confirm::SetData(const Question& question) {
    if (!question.title.empty()) textTitle->SetText(question.title);
    textContent->SetText(question.content);
    _onClickEnter = question.onConfirm;
    _onClickCancel = question.onCancel;
    imageMask->GetNode().SetActive(question.needMask);
    imageMask->interactable = question.needMask;
    if (!question.confirmText.empty()) textConfirm->SetText(question.confirmText);
    if (!question.cancelText.empty()) textCancel->SetText(question.cancelText);
}

void Confirm::Bind(Fields& fields) {
    BIND_FIELDS(fields, textTitle, imageMask, btnEnter, btnCancel, textConfirm, textCancel, textContent);
}

void Confirm::Start() {
    // The lambdas read the members when pressed, so `SetData` may come before or after `Start`.
    btnEnter->onClick.Add(this, [this] { Answer(_onClickEnter); });
    btnCancel->onClick.Add(this, [this] { Answer(_onClickCancel); });
}

void Confirm::Answer(const Callback<>& callback) {
    // Two fingers can press both buttons in one frame.
    if (GetNode().IsBeingDestroyed()) return;
    LayerManager::uiContainer().RemovePopUp(GetNode());
    callback();
}
