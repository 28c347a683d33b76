#pragma once

#include "engine/ui/Graphic.h"

/// A rectangle of plain colour, or a rounded panel, plate or button face. Lengths are in canvas units.
class Box : public Graphic {
public:
    Box() { takesPointer = true; }

    /// Limited to half the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    float outline = 0;
    Color outlineColor;
    /// The darker lower edge, into which a held button sinks.
    float lip = 0;
    /// How much lighter the top is than the bottom, from 0 to 1.
    float gradient = 0;
    /// The opacity of the shine across the top.
    float gloss = 0;
    /// How far a soft shadow reaches.
    float shadow = 0;

    void Paint(Painter& painter) const override;

protected:
    void Bind(Fields& fields) override;
};
