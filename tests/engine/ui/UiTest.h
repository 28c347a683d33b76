/*
 * Gives UI tests a canvas built from markup, access to its controls by node name, and a finger
 * that presses, moves and releases over several frames. Show comes first, since the lookups search
 * its canvas.
 */
#pragma once

#include <string>

#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

/// A canvas and one finger. Points are screen pixels from the bottom left.
class UiTest : public EngineTest {
protected:
    // The step lays the nodes out, so their positions can be read at once.
    void Show(const std::string& nodes) {
        canvas = Make("<import src='UI/kit'/><node><Canvas/>" + nodes + "</node>");
        Step();
    }

    template <typename T>
    T& Get(std::string_view name) {
        return *canvas->Find(name)->GetComponent<T>();
    }
    Vec2 CenterOf(std::string_view name) { return canvas->Find(name)->GetWorldRect().Center(); }

    // With 0 frames the loop is skipped, so nothing is divided by zero.
    void Tap(Vec2 point) { Drag(point, point, 0); }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        InputFeed::Instance().Press(0, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::Instance().Move(0, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        InputFeed::Instance().Release(0, to);
        Step();
    }

    Ref<Node> canvas;
};
