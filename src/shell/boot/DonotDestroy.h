#pragma once

#include "engine/scene/Component.h"

/// Keeps its node alive when another scene is loaded.
class DonotDestroy : public Component {
protected:
    void OnCreate() override;
};
