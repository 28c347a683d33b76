#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class Button;

/// Base of the bubbles that invite a tap on an interaction.
class UIInteractBubble : public Component {
public:
    void SetCallback(Callback<> callback) { _callback = std::move(callback); }
    /// Puts the bubble on the world layer, over `target` by an offset in canvas units.
    void ShowOver(Ref<Node> target, Vec2 offset);

    Ref<Button> btnClick;

protected:
    void Bind(Fields& fields) override;

private:
    Callback<> _callback;
};
