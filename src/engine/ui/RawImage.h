#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

/// What a camera drew into a texture, stretched over the node.
class RawImage : public Graphic {
public:
    /// Nothing is drawn without one.
    Ref<RenderTexture> texture;

    void Paint(Painter& painter) const override;
};
