/*
 * Finds or creates the current registry, and carries registered singletons over when a newer
 * manager replaces an older one.
 */
#include "framework/singleton/SingletonManager.h"

#include "engine/Application.h"
#include "engine/scene/ComponentType.h"

template class ComponentType<SingletonManager>;

namespace {

Ref<SingletonManager>& Held() {
    return AppLocal<Ref<SingletonManager>>();
}

}  // namespace

SingletonManager& SingletonManager::Instance() {
    if (!Held()) Held() = Scene::Current().GetTop().GetComponentInChildren<SingletonManager>();
    // The result needs no assignment here: OnCreate fills Held(), which the return relies on.
    if (!Held()) Node::Create("SingletonManager")->AddComponent<SingletonManager>();
    return *Held();
}

void SingletonManager::OnCreate() {
    if (const Ref<SingletonManager> previous = std::exchange(Held(), this); previous && previous != this) {
        // A map insert skips names already present, so this manager's own entries win over those
        // of the previous one.
        _singletons.insert(previous->_singletons.begin(), previous->_singletons.end());
        _monoSingletons.insert(previous->_monoSingletons.begin(), previous->_monoSingletons.end());
    }
    GetNode().KeepAcrossScenes();
}
