#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Button;

/// Holds a close button back for a while, so that an offer is read before it is dismissed.
class UICloseButtonDelay : public Component {
public:
    /// Wires `callback` to the button after `duration` seconds. With `needFadeIn` the button is hidden until then.
    void SetButtonCall(Ref<Button> button, Callback<> callback, float duration, bool needFadeIn);

protected:
    void Update() override;

private:
    Ref<Button> _btnClose;
    Callback<> _callback;
    /// Shared real time. Empty when nothing is held back.
    std::optional<float> _releaseTime;
    bool _needFadeIn = false;
};
