/*
 * Puts a tile on a canvas and drives it through simulated touches, clamping and re-parenting, then
 * checks how texts become points. Touches are fed between calls to Step, which let the engine act
 * on them.
 */
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "framework/display/EventTriggerComponent.h"
#include "framework/display/PointUtils.h"
#include "framework/display/ZellLibUITools.h"
#include "support/EngineTest.h"

namespace {

class UiTools : public EngineTest, public Object {
protected:
    const Ref<Node> canvas = &Node::Create("canvas")->AddComponent<Canvas>()->GetNode();
    const Ref<Node> tile = ZellLibUITools::CreateUGUIChild("tile", canvas);
};

TEST_F(UiTools, ATriggerReportsATapWithItsEvent) {
    // The tile covers this point but not (10, 10); the last two checks rely on that.
    const Vec2 middle(360, 640);
    std::vector<Vec2> taps;
    tile->AddComponent<EventTriggerComponent>()->onClick = {
        this, [&](const Ref<Node>&) { taps.push_back(EventTriggerComponent::eventData()->position); }};
    Step();
    InputFeed::Instance().Press(0, middle);
    Step();
    InputFeed::Instance().Release(0, middle);
    Step();
    EXPECT_THAT(taps, testing::ElementsAre(middle));
    // The event is gone once the callback is over, so the callback has to copy the position out.
    EXPECT_EQ(EventTriggerComponent::eventData(), nullptr);
    EXPECT_TRUE(PointUtils::IsPointerOverUIObject(middle.x, middle.y));
    EXPECT_FALSE(PointUtils::IsPointerOverUIObject(10, 10));
}

TEST_F(UiTools, ClampsARectangleIntoItsParent) {
    tile->SetLocalPosition({1000, -1000, 0});
    ZellLibUITools::ClampInParent(*tile);
    // The right edge stops at 720, so the tile, 100 wide, starts at 620; y stops at 0.
    EXPECT_EQ(tile->GetWorldRect(), (Rect{{620, 0}, {720, 100}}));
}

TEST_F(UiTools, MovingANodeCreatesOnlyTheMissingLinks) {
    const Ref<Node> shelf = Node::Create("shelf", canvas);
    ZellLibUITools::MoveChildIn(*tile, "shelf/row", canvas);
    // Looking from the first shelf shows that it was reused and that just the row was added.
    EXPECT_EQ(DisplayUtils::GetChildAtPath(*shelf, "row/tile"), tile);
}

TEST_F(UiTools, ReadsPoints) {
    EXPECT_EQ(PointUtils::ParseStringToVector2("1.5, -2"), Vec2(1.5f, -2));
    // Without a comma the result is zero, while a fraction in a whole-number point throws.
    EXPECT_EQ(PointUtils::ParseStringToPoint("7"), glm::ivec2(0));
    EXPECT_THROW(PointUtils::ParseStringToPoint("1.5,2"), std::invalid_argument);
}

}  // namespace
