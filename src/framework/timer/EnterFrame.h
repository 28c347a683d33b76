#pragma once

#include "engine/core/Object.h"

/// Per-frame work that is not a component.
class IFrame : public Object {
public:
    virtual void Update() = 0;
};

/// The list of `IFrame`s that run each frame, in order. It does not own them: one that is destroyed drops out.
class EnterFrame {
public:
    /// Ignores null and what is listed already. One added during a pass runs in that pass.
    static void add(IFrame* frame);
    static void remove(const IFrame* frame);
    static void removeAll();
    static void Update();
};
