/*
 * Starts a small scene of labelled button rows and drives it through the game's test driver, by
 * target names such as "UITrialRow[2].btnGo". The fixture writes the scene before starting the
 * game. The tests then check how targets are numbered, which node a tap reaches, and that a
 * located target is found at the same pixel of a drawn picture.
 */
#include <span>

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

/// A row whose label says when its button has been pressed.
class UITrialRow : public Component {
    void Bind(Fields& fields) override { BIND_FIELDS(fields, _btnGo, _txtState); }
    void OnCreate() override {
        _btnGo->onClick.Add(this, [this] { _txtState->SetText("pressed"); });
    }

    Ref<Button> _btnGo;
    Ref<Text> _txtState;
};
template class ComponentType<UITrialRow>;

class DriverTest : public GameTest {
protected:
    /// Four rows, written from the bottom up. The lowest is clipped away, and the highest is covered.
    DriverTest() {
        // The rows stand at y = -400, -200, 0 and 200 in a mask reaching from -300 to 300, so row
        // 0 is cut off. Numbering runs from the top: "row 3" is UITrialRow[0] and "row 1" is
        // UITrialRow[2].
        assets.Write("Scene/start/start.xml", R"(<template><node><Canvas/>
            <node size="600 600"><RectMask/>
              <repeat count="4" step="0 200 0">
                <node pos="0 -400" size="600 100"><UITrialRow/>
                  <node name="btnGo" pos="200 0" size="100 80"><Box color="red"/><Button/></node>
                  <node name="txtState" size="200 80"><Text text="row $i"/></node>
                </node>
              </repeat>
            </node>
            <node pos="0 200" size="600 100"><Box takesPointer="true"/></node>
          </node></template>)");
        game.Start();
    }
};

TEST_F(DriverTest, TargetsCountWhatIsVisibleInReadingOrder) {
    EXPECT_EQ(game.GetText("UITrialRow[0]"), "row 3");
    EXPECT_EQ(game.GetText("UITrialRow[2].txtState"), "row 1");
    EXPECT_FALSE(game.IsVisible("UITrialRow[3]"));
    // A known component without such a node is waited for until time runs out, while an unknown
    // component name is refused as an invalid argument.
    EXPECT_THROW(game.Until("UITrialRow.btnOther", 1), std::runtime_error);
    EXPECT_THROW(game.IsVisible("UIMisspelt"), std::invalid_argument);

    const std::vector<ScreenItem> items = game.GetScreen();
    EXPECT_EQ(items.size(), 6u);
    EXPECT_THAT(items, Contains(Field(&ScreenItem::target, "UITrialRow[1].btnGo")));
    for (const ScreenItem& item : items) EXPECT_EQ(item.node, &game.Find(item.target)) << item.target;
}

TEST_F(DriverTest, ATapGoesToWhateverIsOnTopAtAnySize) {
    game.Resize({450, 900});
    // The box over the top row takes this tap, so that label stays "row 3".
    game.Tap("UITrialRow[0].btnGo");
    game.Tap("UITrialRow[2].btnGo");
    EXPECT_EQ(game.GetText("UITrialRow[0]"), "row 3");
    EXPECT_EQ(game.GetText("UITrialRow[2]"), "pressed");

    game.Restart();
    EXPECT_EQ(game.GetText("UITrialRow[2]"), "row 1");
}

TEST_F(DriverTest, APictureShowsATargetWhereItIsSaidToBe) {
    const glm::ivec2 centre = game.Locate("UITrialRow[2].btnGo");
    const Picture picture = game.Draw().ReadPixels();
    // Four bytes a pixel, row by row: the offset is 4 * (y * width + x).
    const auto pixel = std::span(picture.pixels).subspan(4 * (centre.y * picture.size.x + centre.x), 4);
    EXPECT_THAT(std::vector(pixel.begin(), pixel.end()), ElementsAre(0xE8, 0x48, 0x3F, 0xFF));
}
