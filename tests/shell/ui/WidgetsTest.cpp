/*
 * Drives the floating, following, tabbed and sliding widgets through simulated frames and checks
 * what they show at chosen moments. A test sets a widget up from XML or through a static call,
 * runs frames for a given time, then reads positions, texts or active flags. Where a duration
 * matters, one check falls before the change and another after it.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/input/DragRange.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/CommonFloatUI.h"
#include "shell/ui/widgets/UICloseButtonDelay.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "shell/ui/widgets/UIScreenFloatMoney.h"
#include "shell/ui/widgets/UIScreenMultiMoney.h"
#include "shell/ui/widgets/UITabLoad.h"
#include "support/ShellTest.h"
#include "world/building/BuildingCurrency.h"

namespace {

class Widgets : public ShellTest {
protected:
    Ref<Node> Show(std::string_view xml) { return Make(xml, &LayerManager::uiContainer().GetPopUpLayer()); }
};

TEST_F(Widgets, ASecondAmountRestartsTheOneFloatingLabel) {
    CommonFloatUI::ShowFloat(BuildingCurrency::Money, 5, {100, 100, 0});
    Run(0.7);
    CommonFloatUI::ShowFloat(BuildingCurrency::Diamond, 1234, {300, 500, 0});
    // By now 1.6 s have passed since the first amount, longer than a label lasts, so finding one
    // here shows that the second call restarted its time. It is gone 0.2 s later, 1.1 s after that
    // restart.
    Run(0.9);
    const auto labels = FindAll<UIScreenFloatMoney>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->textMoney->GetText(), "+1.2K");
    EXPECT_NEAR(labels[0]->transPos->GetPosition().y, 590, 2);
    Run(0.2);
    EXPECT_FALSE(labels[0]);
}

TEST_F(Widgets, AFlightShowsItsAmountOnArrivalAndGoesWhenThatHasRisen) {
    CommonFloatUI::ShowMultiFloat(BuildingCurrency::Money, -50, {100, 100, 0}, {300, 900, 0}, 0.5f);
    const auto flight = Find<UIScreenMultiMoney>();
    // The flight takes 0.5 s, so at 0.3 s the amount is still hidden. At 1.3 s it shows, and at
    // 1.5 s it is gone.
    Run(0.3);
    EXPECT_FALSE(flight->transPos->IsActive());
    Run(1);
    EXPECT_TRUE(flight->transPos->IsActive());
    EXPECT_EQ(flight->textMoney->GetText(), "<color=#ff0000>-50</color>");
    Run(0.2);
    EXPECT_FALSE(flight);
}

TEST_F(Widgets, AFollowerStaysOverItsTargetAtAnyScaleAndParksWithoutIt) {
    app->SetScreenSize({360, 640});
    Make(R"(<node><Camera orthographicSize="32"/></node>)");
    const auto target = Node::Create("target");
    const auto view = Node::Create("view");
    UIModelBlind::Attach(*view, target, {0, 200});
    LayerManager::uiContainer().AddWorld(*view);
    Step();
    target->SetPosition({5, 0, 0});
    Step();
    // The camera shows 2 * 32 = 64 units over 640 pixels, 10 pixels each, so x = 5 lies 50 right
    // of the centre (180, 320). The offset of 200 canvas units comes to 100 pixels.
    EXPECT_LT(glm::distance(view->GetPosition(), Vec3(180 + 50, 320 + 100, 0)), 0.01f);

    target->Destroy();
    Run(0.1);
    EXPECT_EQ(view->GetLocalPosition(), UIModelBlind::vecMax);
}

TEST_F(Widgets, AFollowersDistanceFromItsTargetZoomsWithThePark) {
    app->SetScreenSize({360, 640});
    const Ref<Camera> camera =
        Make(R"(<node><Camera orthographicSize="32"/><DragRange originSize="32"/></node>)")->GetComponent<Camera>();
    const auto target = Node::Create("target");
    target->SetPosition({5, 0, 0});
    const auto view = Node::Create("view");
    UIModelBlind::Attach(*view, target, {0, 200});
    LayerManager::uiContainer().AddWorld(*view);
    // At the first zoom a world unit is 10 pixels and the offset of 200 canvas units is 100.
    for (const auto& [size, shift, lift] :
         {std::tuple{64.0f, 25.0f, 50.0f}, {32.0f, 50.0f, 100.0f}, {16.0f, 100.0f, 200.0f}}) {
        // At 64 the camera shows 128 units, so one is 5 pixels: the target lies 5 * 5 = 25 from
        // the centre, and the offset shrinks to 100 * 32 / 64 = 50.
        camera->orthographicSize = size;
        Step();
        EXPECT_LT(glm::distance(view->GetPosition(), Vec3(180 + shift, 320 + lift, 0)), 0.01f) << size;
    }
}

TEST_F(Widgets, ADelayedCloseButtonAnswersOnlyAfterItsDelay) {
    const auto node = Show(R"(<node size="80"><Button/><UICloseButtonDelay/></node>)");
    int closes = 0;
    node->GetComponent<UICloseButtonDelay>()->SetButtonCall(node->GetComponent<Button>(),
                                                            {node.Get(), [&] { ++closes; }}, 3, true);
    Run(2.9);
    // This tap comes 0.1 s too early and must not count, or closes would end at 2.
    Tap(*node);
    EXPECT_EQ(node->GetLocalScale().x, 0);
    Run(0.5);
    Tap(*node);
    EXPECT_EQ(closes, 1);
}

TEST_F(Widgets, ATabBarLoadsEachTabOnceAndHonoursTheVeto) {
    for (const char* page : {"a.xml", "b.xml"}) assets.Write(page, "<template><node/></template>");
    const auto tabs = Show(R"(<import src="UI/kit"/>
                              <node><UITabLoad loadPaths="a, b"/><tabBar texts="A, B"/><node name="anchor"/></node>)")
                          ->GetComponent<UITabLoad>();
    int asked = 0;
    // Refuses the first question and grants the later ones, so the first tap on B leaves a in
    // place.
    tabs->OnValidHandle = [&](int) { return ++asked > 1; };
    Settle();
    Tap(tabs->buttons[1]);
    EXPECT_EQ(tabs->GetCurrentObject()->GetName(), "a");

    Tap(tabs->buttons[1]);
    // Goes back before the page of b has settled, which must then not come to the front.
    tabs->SetCurrentIndex(0);
    Settle();
    EXPECT_FALSE(tabs->anchor->Find("b")->IsActive());
    Tap(tabs->buttons[1]);
    Settle();
    EXPECT_TRUE(tabs->anchor->Find("b")->IsActive());
    EXPECT_FALSE(tabs->anchor->Find("a")->IsActive());
    EXPECT_EQ(tabs->anchor->GetChildren().size(), 2u);
}

TEST_F(Widgets, APanelShownAgainInMidSlideStillComesHome) {
    const auto panel = Show(R"(<node pos="20 30"><UISliderShow slideRoot="."/></node>)");
    Run(0.2);
    EXPECT_LT(panel->GetPosition().x, 0);
    // Interrupts the slide while the panel is off its place. If the second showing took that
    // position for home, the panel would not end at (20, 30).
    panel->SetActive(false);
    panel->SetActive(true);
    Run(1.1);
    EXPECT_LT(glm::distance(panel->GetAnchoredPosition(), Vec2(20, 30)), 0.01f);
}

}  // namespace
