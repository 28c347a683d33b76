/*
 * Builds the canvas with its layers from markup, and taps nodes through the input feed as a finger
 * would.
 */
#include "support/ShellTest.h"

#include "engine/input/InputFeed.h"
#include "engine/scene/Scene.h"
#include "shell/ui/LayerManager.h"

void ShellTest::MakeLayers() {
    Make(R"(<node name="__UIContainer">
              <DonotDestroy/>
              <Canvas/>
              <repeat layer="World, Menu, PopUp, Loading"><node name="$layer" anchor="fill"/></repeat>
            </node>)");
    LayerManager::Instance().Init();
}

void ShellTest::Tap(const Node& node) {
    const Vec2 center = node.GetWorldRect().Center();
    InputFeed& input = InputFeed::Instance();
    // Press and release are both fed in before a frame runs; the frames after them drain the feed,
    // so the tap is over on return.
    input.Press(0, center);
    input.Release(0, center);
    while (!input.IsIdle()) Step();
}

Node& ShellTest::GetTop() {
    return app->GetScene().GetTop();
}
