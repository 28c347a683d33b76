#pragma once

#include "engine/ui/UiComponent.h"

/// Clips the drawing and the pointer of a node and all under it to the node's rectangle.
class RectMask : public UiComponent {
public:
    void Affect(UiState& state) const override;
};
