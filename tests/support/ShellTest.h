#pragma once

#include "support/EngineTest.h"

/// An `EngineTest` with the canvas and its four layers, so that views can be shown, but with no modules.
class ShellTest : public EngineTest {
protected:
    ShellTest() { MakeLayers(); }

    /// Needed again after a `Restart`.
    void MakeLayers();
    /// Runs enough frames for a requested view to arrive and finish popping in.
    void Settle() { Run(0.3); }
    /// A touch at the node's centre, so whatever covers it takes the tap.
    void Tap(const Node& node);
    void Tap(const Ref<Component>& control) { Tap(control->GetNode()); }

    /// Every `T` that is running, lowest first.
    template <typename T>
    std::vector<Ref<T>> FindAll() {
        auto found = GetTop().GetComponentsInChildren<T>();
        std::erase_if(found, [](const Ref<T>& each) { return !each->IsRunning(); });
        return found;
    }
    /// The topmost of them, or nothing.
    template <typename T>
    Ref<T> Find() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.back();
    }

private:
    Node& GetTop();
};
