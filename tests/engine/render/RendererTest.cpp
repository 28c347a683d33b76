/*
 * Renders a lawn seen from straight above, hangs a red block over it and judges shadows, layers
 * and restarts by single pixels. Each colour check runs one frame, draws and reads the picture
 * back, so a change made to the scene beforehand, such as destroying a block, has taken effect by
 * the time its pixel is looked up.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

auto IsColor(int red, int green, int blue) {
    constexpr double kTolerance = 4;
    return ElementsAre(DoubleNear(red, kTolerance), DoubleNear(green, kTolerance), DoubleNear(blue, kTolerance));
}

class Drawing : public EngineTest {
protected:
    /// In the shadow of a block that hangs over the origin.
    static constexpr Vec3 kShaded{6.9f, 0, 6.2f};

    Drawing() { MakeLawn(); }

    void MakeLawn() {
        app->SetScreenSize({90, 160});
        Make(R"(<node rot="90 0 0"><Camera orthographicSize="20"/>
                  <node rot="-90 0 0"><Mesh kind="scenery"><disc radius="99" color="#00C800"/></Mesh></node>
                </node>)");
    }

    // The attributes land inside the Mesh tag, so an empty string leaves a plain mesh.
    Ref<Node> MakeBlock(std::string_view attributes, int layer = 0) {
        return Make(fmt::format(R"(<node pos="0 10 0"><MeshRenderer layer="{}"/>
                                   <Mesh {}><box size="4 1 4" color="#C80000"/></Mesh></node>)",
                                layer, attributes));
    }

    std::array<double, 3> ColorAt(Vec3 point) {
        Step();
        renderer.Draw();
        const Picture picture = renderer.ReadPixels();
        const glm::ivec2 at(Camera::Main()->WorldToScreenPoint(point));
        // Screen points count rows from the bottom and the picture from the top: of 160 rows,
        // screen row 0 is picture row 159. A pixel takes four bytes.
        const uint8_t* pixel = &picture.pixels.at(((picture.size.y - 1 - at.y) * picture.size.x + at.x) * 4);
        return {1.0 * pixel[0], 1.0 * pixel[1], 1.0 * pixel[2]};
    }

    // Declared before the renderer, so it is built first and destroyed last.
    Window window{Window::Kind::Offscreen};
    Renderer renderer;
};

TEST_F(Drawing, AShadowComesAndGoesWithItsCaster) {
    for (const char* kind : {R"(kind="scenery")", R"(kind="still")", R"(floor="0")"}) {
        const Ref<Node> block = MakeBlock(kind);
        EXPECT_THAT(ColorAt({0, 0, 0}), IsColor(200, 0, 0)) << kind;
        // The point is over 6 units out on both axes and the block reaches only 2, so the camera
        // sees grass here, at 73 percent of its lit 200.
        EXPECT_THAT(ColorAt(kShaded), IsColor(0, 146, 0)) << kind;
        block->Destroy();
        EXPECT_THAT(ColorAt(kShaded), IsColor(0, 200, 0)) << kind;
    }
}

TEST_F(Drawing, TheShadowMapIsKeptUntilACasterSettlesElsewhere) {
    const Ref<Node> block = MakeBlock(R"(kind="still")");
    ColorAt(kShaded);
    block->SetPosition({-6, 10, 0});
    // The block has already moved, yet the old shadow must still lie here.
    EXPECT_THAT(ColorAt(kShaded), IsColor(0, 146, 0));
    for (int frame = 0; frame < 20; ++frame) ColorAt(kShaded);
    EXPECT_THAT(ColorAt(kShaded), IsColor(0, 200, 0));
}

TEST_F(Drawing, ASecondCameraDrawsItsLayerOverAClearTexture) {
    MakeBlock("", 1);
    // The main camera does not show layer 1.
    EXPECT_THAT(ColorAt({0, 0, 0}), IsColor(0, 200, 0));

    auto texture = std::make_unique<RenderTexture>(glm::ivec2(90, 160));
    Make(R"(<node><Camera main="false" followMain="true" layer="1"/></node>)")->GetComponent<Camera>()->targetTexture =
        texture.get();
    const Ref<Node> canvas = Make(R"(<node><Canvas/><node anchor="fill"><RawImage/></node></node>)");
    canvas->GetComponentInChildren<RawImage>()->texture = texture.get();
    EXPECT_THAT(ColorAt({0, 0, 0}), IsColor(200, 0, 0));
    EXPECT_THAT(ColorAt(kShaded), IsColor(0, 200, 0));

    texture.reset();
    canvas->Destroy();
    EXPECT_THAT(ColorAt({0, 0, 0}), IsColor(0, 200, 0));
}

TEST_F(Drawing, NothingOfOneRunShowsInTheNext) {
    MakeBlock(R"(kind="scenery")");
    ColorAt(kShaded);
    Restart();
    MakeLawn();
    // On layer 1 the new block stays unseen, so red here could only be left over from the first
    // run.
    MakeBlock(R"(kind="scenery")", 1);
    EXPECT_THAT(ColorAt({0, 0, 0}), IsColor(0, 200, 0));
}

}  // namespace
