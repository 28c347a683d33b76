#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class UIModelBlind;

/// The call that pops up over the main hall when it is tapped.
class UIBuildingHallClick : public Component {
public:
    void Play();

    Ref<Node> transScale;
    Ref<UIModelBlind> modelBlind;
    /// Called when the pop is over.
    Callback<> closeCall;

protected:
    void Bind(Fields& fields) override;
};
