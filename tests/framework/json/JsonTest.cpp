/*
 * Checks how records are mapped to and from JSON: field order, conversions between numbers and
 * texts, defaults, error messages and the limit on nesting. Sample covers the supported kinds of
 * field, and its one mapping method serves both reading and writing.
 */
#include "framework/json/Json.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/JsonNesting.h"
#include "framework/collections/OrderedMap.h"
#include "support/Nesting.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Sample {
    int whole = 7;
    int64_t large = 0;
    float real = 0;
    std::string text;
    bool flag = false;
    std::optional<OrderedMap<int, double>> byId;

    // The order of this list is the order in which the fields are written.
    void MapJson(JsonMapper& json) { JSON_FIELDS(json, whole, large, real, text, flag, byId); }
};

TEST(Json, WritesFieldsAndKeysInTheirOwnOrderAndReadsThemBack) {
    const std::string text =
        R"({"whole":-1,"large":9007199254740993,"real":0.10000000149011612,"text":"园\"","flag":true,)"
        R"("byId":{"9":1.5,"2":1e+300}})";
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so whole numbers must not pass
    // through one. The real is the float nearest 0.1, written with a double's digits. Key 9 stays
    // ahead of 2 because the map keeps insertion order.
    EXPECT_EQ(Json::Write(Json::Parse<Sample>(text)), text);
}

TEST(Json, ConvertsBetweenNumbersAndTexts) {
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    EXPECT_EQ(Json::Parse<std::vector<int>>(R"([0.5, 1.5, 2.5, -2.5, 2.6, "12"])"), (std::vector{0, 2, 2, -2, 3, 12}));
    EXPECT_EQ(Json::Parse<std::vector<float>>(R"([3, "0.25", "1e2"])"), (std::vector{3.0f, 0.25f, 100.0f}));
    EXPECT_THAT(Json::Parse<std::vector<std::string>>("[12, 1.5, 2.0]"), testing::ElementsAre("12", "1.5", "2"));
}

TEST(Json, AbsentAndNullMembersKeepTheirDefaults) {
    const auto sample = Json::Parse<Sample>(R"({"whole":null,"byId":null,"unknown":1})");
    EXPECT_EQ(sample.whole, 7);
    EXPECT_FALSE(sample.byId);
}

TEST(Json, NamesThePlaceOfAFault) {
    // Records are counted from 1. A text must spell a whole number although a bare 1.5 would be
    // rounded, and 2147483647.5 is refused because its even neighbour, 2147483648, no longer fits
    // an int.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"whole":"1.5"}])", "record 2: whole: \"1.5\" is not a whole number"},
        {R"([{"whole":2147483648}])", "out of range"},
        {R"([{"whole":2147483647.5}])", "out of range"},
        {R"([{"large":1e19}])", "out of range"},
        {R"([{"real":1e39}])", "out of range"},
        {R"([{"real":"nan"}])", "is not a number"},
        {R"([{"flag":1}])", "flag: expected true or false"},
        {R"([{"text":[]}])", "text: expected a text"},
        {R"([{"byId":{"x":1}}])", "byId: \"x\""},
        {"[null]", "record 1: expected an object"},
        {"{}", "expected an array"},
        {"[\n{", "line 2"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Json::Parse<std::vector<Sample>>(each.first); },
                    ThrowsMessage<JsonError>(HasSubstr(each.second)))
            << each.first;
    }
}

TEST(Json, RefusesATextThatNestsDeeperThanAnyRecord) {
    // The last text has as many brackets as the limit plus the object around them, one level too
    // many. Depth counts even inside a member that nobody reads.
    for (const std::string& deep : {Nest(100000, "[", "", "]"), Nest(20000, R"({"a":)", "1", "}"),
                                    R"({"whole":1,"unknown":)" + Nest(kDeepestForeignJson, "[", "", "]") + "}"}) {
        EXPECT_THAT([&] { Json::Parse<Sample>(deep); }, ThrowsMessage<JsonError>(HasSubstr("nests deeper")));
    }
    // One bracket fewer, so together with the object this is exactly the deepest text accepted.
    const std::string deepest = R"({"whole":1,"unknown":)" + Nest(kDeepestForeignJson - 1, "[", "", "]") + "}";
    EXPECT_EQ(Json::Parse<Sample>(deepest).whole, 1);
}

TEST(Json, WhatIsNotFiniteStillReadsBack) {
    const Sample sample{.real = std::numeric_limits<float>::infinity()};
    // JSON has no infinity, so the value comes back as the largest float.
    EXPECT_EQ(Json::Parse<Sample>(Json::Write(sample)).real, std::numeric_limits<float>::max());
}

}  // namespace
