#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class Button;

/// A red packet that flies from one edge of the screen, through its centre, to the opposite edge.
class UIInteractFloatCash : public Component {
public:
    Callback<> onClickCall;
    Callback<> onPlayEnd;
    Ref<Button> btnClick;
    Ref<Node> transFloat;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
};
