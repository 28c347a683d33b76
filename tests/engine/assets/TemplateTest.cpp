/*
 * Builds node trees from markup and checks the result: how definitions, styles and repetition
 * combine, how anchored rectangles follow their parent, and how faults are reported. Stall is a
 * component with one node reference and two plain values, which the markup fills in through Bind.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class Stall : public Component {
public:
    Ref<Node> sign;
    int price = 1;
    Color paint;

private:
    void Bind(Fields& fields) override { BIND_FIELDS(fields, sign, price, paint); }
};

using TemplateTest = EngineTest;

TEST_F(TemplateTest, DefinitionsStylesAndRepetitionBuildTheTree) {
    assets.Write("stalls.xml", R"(<library><style name="dear" price="9"/>
        <define tag="stall" paint="white"><node><Stall paint="$paint"/><node name="sign"/></node></define></library>)");
    // The second copy has i = 1, so it is named s2, takes the second tint and is turned a quarter
    // of the way round y, which carries its sign from (0, 0, 2) to (2, 0, 0). The inner Stall adds
    // its style to the definition's component.
    const Ref<Node> root = Make(R"(<import src="stalls"/><node><repeat count="4" ring="y" tint="#FF0000, #0000FF@0.5">
        <stall name="s${i + 1}" pos="0 0 2" paint="$tint"><Stall style="dear"/></stall></repeat></node>)");

    ASSERT_EQ(root->GetChildren().size(), 4u);
    const Ref<Stall> second = root->Find("s2")->GetComponent<Stall>();
    EXPECT_EQ(second->price, 9);
    EXPECT_EQ(second->paint, (Color{0, 0, 1, 0.5}));
    EXPECT_EQ(second->sign, root->Find("s2/sign"));
    EXPECT_LT(glm::distance(second->sign->GetPosition(), Vec3(2, 0, 0)), 1e-5);
}

TEST_F(TemplateTest, RectanglesFollowTheirParent) {
    const Ref<Node> root =
        Make(R"(<node size="200 100"><node name="bar" anchor="fill-top" size="0 20" margin="10 5 30 0"/></node>)");
    // The parent spans -100 to 100 by -50 to 50. The margins are left 10, top 5, right 30 and
    // bottom 0, giving x from -90 to 70 and a top edge at 45, with the bar's height of 20 below
    // it.
    EXPECT_EQ(root->Find("bar")->GetWorldRect(), (Rect{{-90, 25}, {70, 45}}));
    root->SetSize({400, 200});
    EXPECT_EQ(root->Find("bar")->GetWorldRect(), (Rect{{-190, 75}, {170, 95}}));
}

TEST_F(TemplateTest, AFaultNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "unknown component"},
        {R"(<node colour="red"/>)", "unknown attribute colour"},
        {R"(<node style="loud"/>)", "unknown style loud"},
        {R"(<node pos="1 x"/>)", "not a number"},
        {"<Stall/>", "no node \"sign\""},
        {R"(<Stall sign="" paint="mauve"/>)", "not a colour"},
        {R"(<include src="nowhere"/>)", "no resource"},
        {"<node", "Error parsing"},
    };
    for (const auto& [xml, complaint] : cases) {
        const std::string text = fmt::format("<node>\n{}</node>", xml);
        EXPECT_THAT([&] { Make(text); }, testing::ThrowsMessage<MarkupError>(
                                             AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(complaint))));
    }
    // The outer node was begun in these cases, so a half-built tree left in the scene would show
    // here.
    EXPECT_TRUE(Scene::Current().GetTop().GetChildren().empty());
}

}  // namespace

// An explicit instantiation must stand in a namespace that encloses the template, so it cannot go
// into the unnamed one beside Stall.
template class ComponentType<Stall>;
