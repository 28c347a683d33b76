#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"

/// An image that repeats at its natural size, whatever the size of its node.
class TiledImage : public Image {
protected:
    void OnCreate() override { mode = Mode::Tiled; }
};

template class ComponentType<TiledImage>;
