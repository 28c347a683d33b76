#pragma once

#include "engine/ui/PointerHandler.h"

/// Base of what the player operates. It sinks, with all under it, while it is held.
class Control : public PointerHandler {
public:
    /// When false it is grey, and swallows taps without answering them.
    bool interactable = true;

    void Affect(UiState& state) const override;
    void OnPointerDown(const PointerEvent&) override { _isHeld = true; }
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }

protected:
    void Bind(Fields& fields) override;
    void OnDisable() override { _isHeld = false; }

    /// In canvas units. With zero, a press does not show.
    float _sink = 5;

private:
    bool _isHeld = false;
};
