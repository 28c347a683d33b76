/*
 * Draws a render texture over the node's rectangle in the graphic's colour, once it has pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Painter.h"

template class ComponentType<RawImage>;

void RawImage::Paint(Painter& painter) const {
    if (texture && texture->GetPixels()) painter.Texture(GetNode().GetRect(), *texture->GetPixels(), color);
}
