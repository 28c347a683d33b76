/*
 * Checks where two lines meet, with and without the limit to their segments, and the yes or no of
 * existPoint. A missing intersection comes back as a special point that checkInvalid recognises.
 */
#include "world/scene/Line.h"

#include <gtest/gtest.h>

namespace {

bool IsNoPoint(Vec2 point) {
    return Line::checkInvalid(point.x, point.y);
}

TEST(Line, CrossesOthersWithinOrBeyondTheirSegments) {
    const Line rising({0, 0}, {4, 4});
    // The lines y = x and x + y = 3 meet at 1.5, 1.5; the integer form returns 1, 1.
    EXPECT_EQ(rising.getItPoint({{0, 3}, {3, 0}}, true), Vec2(1.5f));
    EXPECT_EQ(rising.getItIntegerPoint({{0, 3}, {3, 0}}, true), Vec2(1));
    EXPECT_EQ(rising.getItPoint({{2, 5}, {2, 0}}, true), Vec2(2));
    // At x = 6 the rising line is past its end at 4, 4, so the point counts only when the last
    // argument is false.
    EXPECT_EQ(Line({6, 0}, {6, 9}).getItPoint(rising, false), Vec2(6));
    EXPECT_TRUE(IsNoPoint(Line({6, 0}, {6, 9}).getItPoint(rising, true)));
    EXPECT_TRUE(IsNoPoint(rising.getAndCheckItIntegerPoint({{0, 1}, {4, 5}}, false)));
}

TEST(Line, HasAPointInCommonWithASteeperOrAnUpwardLine) {
    const Line rising({0, 0}, {4, 4});
    const Line upwards({2, 0}, {2, 5});
    const Line downwards({2, 5}, {2, 0});
    struct Case {
        const char* what;
        Line line;
        Line target;
        bool exists;
    };
    // Direction matters: the same vertical target counts when drawn upwards and not when drawn
    // downwards. Against a slope of 1, a target of slope 2 gives true and one of one half gives
    // false.
    for (const auto& [what, line, target, exists] : {
             Case{"a steeper target", rising, Line({0, 0}, {1, 2}), true},
             Case{"a shallower target", rising, Line({0, 0}, {2, 1}), false},
             Case{"a parallel target", rising, Line({0, 1}, {4, 5}), false},
             Case{"an upward target", rising, upwards, true},
             Case{"from an upward line", upwards, rising, true},
             Case{"two upward lines", upwards, Line({3, 0}, {3, 5}), false},
             Case{"a downward target", rising, downwards, false},
             Case{"from a downward line", downwards, rising, true},
             Case{"two downward lines", downwards, Line({3, 5}, {3, 0}), true},
         }) {
        EXPECT_EQ(line.existPoint(target), exists) << what;
    }
}

}  // namespace
