#include "world/scene/Line.h"

#include <gtest/gtest.h>

namespace {

bool IsNoPoint(Vec2 point) {
    return Line::checkInvalid(point.x, point.y);
}

TEST(Line, CrossesOthersWithinOrBeyondTheirSegments) {
    const Line rising({0, 0}, {4, 4});
    EXPECT_EQ(rising.getItPoint({{0, 3}, {3, 0}}, true), Vec2(1.5f));
    EXPECT_EQ(rising.getItIntegerPoint({{0, 3}, {3, 0}}, true), Vec2(1));
    EXPECT_EQ(rising.getItPoint({{2, 5}, {2, 0}}, true), Vec2(2));
    EXPECT_EQ(Line({6, 0}, {6, 9}).getItPoint(rising, false), Vec2(6));
    EXPECT_TRUE(IsNoPoint(Line({6, 0}, {6, 9}).getItPoint(rising, true)));
    EXPECT_TRUE(IsNoPoint(rising.getAndCheckItIntegerPoint({{0, 1}, {4, 5}}, false)));
}

}  // namespace
