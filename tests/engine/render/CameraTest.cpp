/*
 * Projects world points to the screen and back, and checks that an orthographic view scales with
 * the canvas.
 */
#include "engine/render/Camera.h"

#include "support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, AScreenPointLeadsBackToTheWorld) {
    Make(R"(<node pos="5 60 -70" rot="40 20 0"><Camera/></node>)");
    const Vec3 point(-12, 3, 9);
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(point);
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(screen), point), 1e-3f);
    const Ray ray = Camera::Main()->ScreenPointToRay(screen);
    // The cross product is zero if the point lies on the ray's line, so its length measures how
    // far off the ray is.
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-2f);
}

TEST_F(CameraTest, TheWorldKeepsItsSizeAgainstTheCanvas) {
    Make(R"(<node><Camera orthographicSize="64"/></node>)");
    // The canvas is 720 by 1280, and the smaller ratio sets the scale: 360 by 840 gives min(0.5,
    // 0.66) = 0.5. The view is 2 * 64 = 128 units high, so at scale 1 a unit is 1280 / 128 = 10
    // pixels.
    const std::pair<Vec2, float> canvasScales[] = {{{720, 1280}, 1}, {{360, 840}, 0.5f}, {{1920, 2560}, 2}};
    for (const auto& [size, scale] : canvasScales) {
        app->SetScreenSize(size);
        const Vec2 screen = Camera::Main()->WorldToScreenPoint({1, 2, 0});
        EXPECT_LT(glm::distance(screen, size / 2.0f + Vec2(10, 20) * scale), 1e-2f) << size.x;
    }
}

}  // namespace
