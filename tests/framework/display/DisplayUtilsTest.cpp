/*
 * Checks how amounts are written in short form, how a child node is found by name or path, and how
 * sprites are put in drawing order. The amounts need no engine, while the other two build small
 * node trees and compare the nodes or the order of the children.
 */
#include "framework/display/DisplayUtils.h"

#include "framework/display/DepthSort.h"
#include "support/EngineTest.h"

namespace {

TEST(Amounts, AreShortenedByThousands) {
    // Exact halves round to the even digit: 1.25 gives 1.2 and 1.35 gives 1.4. The suffix is
    // chosen before rounding, so 999999 becomes 1000K and not 1M. After cc, which stands for 1e36,
    // there is no larger suffix and the number itself grows.
    const std::pair<double, std::string> cases[] = {{0, "0"},
                                                    {-0.0, "0"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {999.5, "999.5"},
                                                    {1000, "1K"},
                                                    {1250, "1.2K"},
                                                    {1350, "1.4K"},
                                                    {1550, "1.6K"},
                                                    {999999, "1000K"},
                                                    {123456789012, "123.5G"},
                                                    {1e36, "1cc"},
                                                    {1e39, "1000cc"},
                                                    {-99, "-99"},
                                                    {-999, "-1K"},
                                                    {-1500, "-1.5K"},
                                                    // Never with an exponent.
                                                    {1e51, "1000000000000000cc"},
                                                    {-2.5e56, "-250000000000000000000cc"},
                                                    {1e-5, "0.00001"},
                                                    {1.25e-10, "0.000000000125"},
                                                    {5e-324, "0"},
                                                    {-1e-20, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(DisplayUtils::ToSIPrefix(value), text);
    // 1e300 over 1e36 is 1e264, written out in full.
    EXPECT_EQ(DisplayUtils::ToSIPrefix(1e300), "1" + std::string(264, '0') + "cc");
    EXPECT_EQ(DisplayUtils::ToSIPrefix(1234, "/min"), "1.2K/min");
}

using Display = EngineTest;

TEST_F(Display, FindsADirectChildFirstAndThenGoesDepthFirst) {
    const auto root = Node::Create("root");
    const auto left = Node::Create("left", root);
    const auto deep = Node::Create("flag", Node::Create("pole", left));
    const auto shallow = Node::Create("flag", Node::Create("right", root));
    // The whole left branch is searched before the right one, so the flag three levels down wins
    // over the one two levels down.
    EXPECT_EQ(DisplayUtils::GetChildByName(*root, "flag"), deep);
    EXPECT_EQ(DisplayUtils::GetChildByName(*root, "right/flag"), shallow);
    // Each step of a path must be a direct child, and this flag hangs under the pole.
    EXPECT_FALSE(DisplayUtils::GetChildByName(*root, "left/flag"));

    const auto direct = Node::Create("flag", root);
    // A direct child wins even though it was added last and the left branch comes before it.
    EXPECT_EQ(DisplayUtils::GetChildByName(*root, "flag"), direct);
}

TEST_F(Display, DrawsHigherSpritesFirst) {
    const auto root = Node::Create("root");
    std::vector<Ref<Node>> sprites;
    for (const Vec3 position : {Vec3(0, 0, 0), Vec3(0, 5, 0), Vec3(3, 5, 0)}) {
        // The name is made before the sprite is added, so the sprites are called 0, 1 and 2.
        sprites.emplace_back(Node::Create(std::to_string(sprites.size()), root))->SetLocalPosition(position);
    }
    DepthSort sorter(sprites);
    sorter.Start();
    Step();
    std::string order;
    for (const auto& child : root->GetChildren()) order += child->GetName();
    // Children are drawn in order. Both sprites at height 5 come before the one at 0, and of these
    // two the one further right comes first.
    EXPECT_EQ(order, "210");
}

}  // namespace
