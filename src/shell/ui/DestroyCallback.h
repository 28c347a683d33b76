#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Reports the destruction of its node.
class DestroyCallback : public Component {
public:
    Signal<> callback;

protected:
    void OnDestroy() override { callback(); }
};
