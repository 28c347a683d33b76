/*
 * Feeds fingers and keys into the input queue and checks which node they reach and how buttons,
 * toggles, sliders and text fields answer. Input takes effect only when a frame runs, so each
 * press, release or keystroke is followed by a step before anything is checked. The screen is 720
 * by 1280 unless a test changes it, which puts the middle at 360, 640.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using Pointer = UiTest;
using Controls = UiTest;

std::string NameAt(Vec2 point) {
    const Ref<Node> hit = EventSystem::HitTest(point);
    return hit ? hit->GetName() : "";
}

TEST_F(Pointer, HitsWhatIsSeenUnderScalingAndClipping) {
    app->SetScreenSize({360, 800});
    Show(R"(<node name="corner" anchor="top-right" size="100"><Box/></node>
            <node name="under" size="400"><Box/></node>
            <node size="100" scale="2"><RectMask/><node name="clipped" size="300"><Box/></node></node>
            <node name="vanished" size="400" scale="0"><Box/></node>
            <node name="label" size="400"><Text text="a"/></node>
            <node><CanvasGroup blocksPointer="false"/><node name="ghost" size="700"><Button/></node></node>)");
    // At 360 by 800 the canvas scale is 0.5. The corner box of 100 is 50 pixels wide and starts at
    // x 310; the mask of 100, scaled by 2, ends at 230; the box of 400 ends at 280. The shrunken
    // box, the label and the ghost also lie over these points and must not catch them.
    const std::pair<Vec2, std::string> cases[] = {
        {{311, 751}, "corner"}, {{309, 751}, ""}, {{229, 400}, "clipped"}, {{231, 400}, "under"}, {{281, 400}, ""}};
    for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x;

    // Here the scale is 1, so the corner box starts at 860, 1180.
    app->SetScreenSize({960, 1280});
    Step();
    EXPECT_EQ(NameAt({861, 1181}), "corner");
}

TEST_F(Pointer, IsOverTheUiUntilTheFrameAfterItIsLifted) {
    Show(R"(<node size="100"><Box/></node>)");
    InputFeed::Instance().Press(3, {360, 640});
    InputFeed::Instance().Press(4, {10, 10});
    Step();
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUi(3));
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverUi(4));
    InputFeed::Instance().Release(3, {360, 640});
    Step();
    // The frame that handles the release still counts the finger as over the UI.
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUi(3));
    Step();
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverUi(3));
}

TEST_F(Controls, ButtonClicksOnlyWhenReleasedOverItself) {
    Show(R"(<button name="buy"/>)");
    Button& button = Get<Button>("buy");
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });
    const Vec2 center = CenterOf("buy");

    // A drag of 40 pixels stays on the button and clicks.
    Drag(center, center + Vec2(40, 0));
    EXPECT_EQ(clicks, 1);
    // From here on nothing may click: leaving the button, arriving from outside, a cancelled
    // touch, and a tap while it is not interactable.
    Drag(center, center + Vec2(0, 200));
    Drag(center + Vec2(0, 200), center);
    InputFeed::Instance().Press(0, center);
    Step();
    InputFeed::Instance().CancelTouches();
    Run(0.1);
    button.interactable = false;
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TwoFingersClickAButtonOnceAndItMayDestroyItself) {
    Show(R"(<button name="buy"/>)");
    Button& button = Get<Button>("buy");
    int clicks = 0;
    button.onClick.Add(&button, [&] {
        ++clicks;
        button.GetNode().Destroy();
    });
    for (const int finger : {0, 1}) InputFeed::Instance().Press(finger, {360, 640});
    Step();
    // Both fingers lift in one frame, so the second release comes when the first click has already
    // asked for the button's destruction.
    for (const int finger : {0, 1}) InputFeed::Instance().Release(finger, {360, 640});
    // The node is gone after this, so the button reference must not be used again.
    Run(0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, OneToggleOfAGroupStaysOn) {
    Show(R"(<row><ToggleGroup/><tab name="a" isOn="true"/><tab name="b"/></row>)");
    std::string heard;
    for (const char* name : {"a", "b"}) {
        // The name is captured by value, since the loop variable is gone by the time a toggle
        // changes.
        Get<Toggle>(name).onValueChanged.Add(canvas.Get(), [&, name](bool on) { (heard += name) += on ? "+" : "-"; });
    }
    Tap(CenterOf("b"));
    Tap(CenterOf("b"));
    // The old toggle goes off before the new one comes on, and the second tap on b changes
    // nothing.
    EXPECT_EQ(heard, "a-b+");
    EXPECT_TRUE(canvas->Find("b/on")->IsActive());
    EXPECT_FALSE(canvas->Find("a/on")->IsActive());
}

TEST_F(Controls, SliderFollowsTheFingerAndABarDoesNot) {
    Show(R"(<slider name="volume"/><progressBar name="bar" value="0.25" pos="0 200"/>)");
    Tap(CenterOf("volume"));
    EXPECT_NEAR(Get<Slider>("volume").GetValue(), 0.5, 1e-4);
    // The finger ends far below the slider and past its right end. The slider keeps following and
    // stops at 1.
    Drag(CenterOf("volume"), {700, 100});
    EXPECT_EQ(Get<Slider>("volume").GetValue(), 1);

    Tap(CenterOf("bar"));
    EXPECT_EQ(canvas->Find("bar/fill")->GetLayout().anchorMax.x, 0.25);
    // NaN becomes 0 instead of reaching the layout.
    Get<Slider>("bar").SetValue(std::nanf(""));
    EXPECT_EQ(Get<Slider>("bar").GetValue(), 0);
}

TEST_F(Controls, TextFieldTakesKeysWhileItHasTheFocus) {
    Show(R"(<textField name="field"><InputField characterLimit="3"/></textField>)");
    const auto type = [this](std::string_view keys) {
        InputFeed::Instance().Type(keys);
        Step();
        return Get<InputField>("field").GetText();
    };
    EXPECT_EQ(type("x"), "");
    Tap(CenterOf("field"));
    // The backspace takes off the whole of 马. With 1, 戏 and 2 the limit of 3 is reached, counted
    // in characters and not bytes, so the 3 is dropped.
    EXPECT_EQ(type("1马\b戏23"), "1戏2");
    Tap({5, 5});
    // The tap outside took the focus away, so the backspace has no effect.
    EXPECT_EQ(type("\b"), "1戏2");
}

}  // namespace
