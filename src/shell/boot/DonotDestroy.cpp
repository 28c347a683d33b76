/*
 * Detaches its node on creation and marks it to survive scene loads.
 */
#include "shell/boot/DonotDestroy.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"

template class ComponentType<DonotDestroy>;

void DonotDestroy::OnCreate() {
    // Only roots outlive their scene.
    GetNode().SetParent(nullptr);
    GetNode().KeepAcrossScenes();
}
