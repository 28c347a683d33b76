/*
 * Waits for two conditions, the end of the fade-in and a request to close, which can come in
 * either order. Each sets its flag and calls `FadeOutIfDue`, which acts once both hold. The
 * "closed" event then destroys the node and runs the callback.
 */
#include "shell/ui/common/LoadingMask.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "shell/config/Translate.h"

template class ComponentType<LoadingMask>;

void LoadingMask::SetContent(std::string_view content) {
    textContent->SetText(Tr(content));
}

void LoadingMask::Close(Callback<> onClosed) {
    closeCallback = std::move(onClosed);
    _needClose = true;
    FadeOutIfDue();
}

void LoadingMask::Bind(Fields& fields) {
    BIND_FIELDS(fields, textContent);
}

void LoadingMask::OnCreate() {
    GetNode().GetComponent<Animation>()->onEvent.Add(this, &LoadingMask::OnAnimationEvent);
}

void LoadingMask::OnAnimationEvent(std::string_view name) {
    if (name == "fadedIn") {
        // Set before the callback runs, so a `Close` made from inside it takes effect at once.
        _hasFadedIn = true;
        FadeOutIfDue();
        fadeInCallback();
    } else if (name == "closed") {
        GetNode().Destroy();
        closeCallback();
    }
}

void LoadingMask::FadeOutIfDue() {
    if (_hasFadedIn && _needClose) GetNode().GetComponent<Animator>()->SetBool("needClose", true);
}
