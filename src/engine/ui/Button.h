/*
 * A control that announces its clicks through a signal.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

class Button : public Control {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};
