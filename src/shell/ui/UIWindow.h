#pragma once

#include "engine/scene/Component.h"

class Button;
class UIAnimationEffect;

/// Base of a window's view, on the root of its template. It wires the close button to the closing animation.
/// A view that overrides `Bind` calls this one's first.
class UIWindow : public Component {
public:
    /// Plays the closing animation and then calls `OnClosed`. Another call meanwhile does nothing.
    void Close();

    /// `btnClose=""` in the template of a window that has none.
    Ref<Button> btnClose;
    Ref<UIAnimationEffect> uiEffect;

protected:
    void Bind(Fields& fields) override;
    /// Destroys the view. A window whose processor must know sends its close event instead.
    virtual void OnClosed();
    /// Hides the close button for the first three seconds.
    void DelayCloseButton();
};
