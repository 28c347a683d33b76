/*
 * Steps an application by a fake clock and builds nodes from XML written into its asset folder.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/platform/AssetFolder.h"

void EngineTest::Restart() {
    app.reset();
    video.Reset();
    app.emplace(services, ApplicationOptions{{assets.GetPath(), FindAssetFolder()}, data.GetPath(), build});
}

void EngineTest::Step(double seconds) {
    // The clock moves first, so that the frame sees the new time.
    clock.Advance(seconds);
    app->RunFrame();
}

void EngineTest::Run(double seconds) {
    // Rounds to whole frames: 0.7 s gives 42, and less than half a frame gives none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

Ref<Node> EngineTest::Make(std::string_view xml, Ref<Node> parent) {
    const std::string path = fmt::format("test{}", ++_templateCount);
    assets.Write(path + ".xml", fmt::format("<template>{}</template>", xml));
    return Instantiate(path, std::move(parent));
}
