#pragma once

#include "engine/scene/Component.h"
#include "framework/display/EventTriggerComponent.h"

class UIStartPage : public Component {
public:
    /// Fills the screen. A tap on it starts the game.
    Ref<EventTriggerComponent> evtImageBg;

protected:
    void Bind(Fields& fields) override;
};
