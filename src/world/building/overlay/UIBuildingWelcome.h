#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class UIModelBlind;

/// The greeting that pops up over an attraction that is tapped while it waits for visitors.
class UIBuildingWelcome : public Component {
public:
    void Play();

    Ref<Node> transWelcome;
    Ref<UIModelBlind> modelBlind;
    int slotIndex = -1;
    /// Called when the pop is over.
    Callback<> closeCall;

protected:
    void Bind(Fields& fields) override;
};
