#pragma once

#include <cstdint>

#include "engine/core/Object.h"

class Fields;
class Node;

/// Behaviour attached to a node, which owns it. The engine calls the protected hooks.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in the constructor: use `OnCreate`.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    /// Removes this component, but not its node, at the end of the frame.
    void DestroyComponent();

protected:
    /// Takes the settings and node references that a template gives. The template's whole tree exists by now.
    virtual void Bind(Fields&) {}
    /// Right after the component is added, or its whole template is bound; on an inactive node too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, when the component is running and before its first update.
    virtual void Start() {}
    // The base versions sign off, so that a component without per-frame work costs nothing. Overrides don't call them.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    /// The application goes to the background, or comes back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class Template;

    void Create();
    void RefreshRunning();

    Node* _node = nullptr;
    uint64_t _creationOrder = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};
