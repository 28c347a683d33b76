/*
 * Derives whether a component runs from its own flags and its node's active state, and calls the
 * enable or disable hook only when the result changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    Scene::Current().QueueDestruction(*this);
}

void Component::Create() {
    _created = true;
    Log::Guard(typeid(*this), [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && !_destroyed && _node->IsActiveInHierarchy();
    if (running == _running) return;
    // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
    _running = running;
    if (running && !_started) Scene::Current().QueueStart(*this);
    Log::Guard(typeid(*this), [this, running] { running ? OnEnable() : OnDisable(); });
}
