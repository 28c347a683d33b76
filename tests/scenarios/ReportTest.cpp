/*
 * Opens the report tab of the circus window and compares its texts with figures planted in the
 * park beforehand. `OpenReport` starts the park, opens the window by event and switches tabs;
 * `Read` then fetches a label by name. Rates are lifetime totals divided by playing time.
 */
#include "business/circus/CircusEvents.h"
#include "business/circus/UIReportStatCell.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Report : public ParkTest {
protected:
    void OpenReport(const ParkSetup& setup) {
        StartInPark(setup);
        Dispatch(MEvent_CircusUIDevOpen{});
        Press("UICircusDev.tabReport");
    }
    std::string Read(std::string_view label) { return game.GetText(fmt::format("UITabCircusReport.{}", label)); }
};

TEST_F(Report, ShowsTheParksAgeFiguresAndNextLevel) {
    const auto playForSevenHours = [] {
        SceneAbstractData& park = SceneData::Current();
        // Seven hours are 25200 seconds: a repute of 250 gives about 0.0099 a second, shown as
        // 0.01, and the jugglers' 50400 gives exactly 2.
        park.enterTime = 7 * 3600;
        park.SetHistoryRepute(250);
        park.GetBuildingData(kJugglers)->historyCash = 7 * 3600 * 2;
    };
    OpenReport({.level = 1, .adjust = playForSevenHours});
    EXPECT_THAT(Read("textYear"), HasSubstr(">1<"));
    EXPECT_THAT(Read("textMonth"), HasSubstr(">2<"));
    EXPECT_EQ(Read("textAvgRepute"), "250(0.01/s)");
    EXPECT_THAT(Read("textConditions"), HasSubstr("(250/1K)"));
    EXPECT_EQ(game.GetText("UIReportStatCell[1].textCash"), "50.4K(2/s)");

    SceneData::Current().SetHistoryPeople(12);
    // An open report has to pick up the new figure by itself within about a second.
    game.Wait(1.1);
    EXPECT_THAT(Read("textAvgPeople"), StartsWith("12("));
}

TEST_F(Report, AsksForNothingAtTheTopLevel) {
    OpenReport({.level = 2});
    EXPECT_EQ(Read("textConditions"), "None");
    EXPECT_EQ(game.Find("UITabCircusReport.transStar").GetChildren().size(), 2u);
}

TEST(ReportFigure, HasNoRateInTheFirstSecondAndTwoDecimalsAfterIt) {
    EXPECT_EQ(UIReportStatCell::FormatFigure(10, -1), "10(0/s)");
    EXPECT_EQ(UIReportStatCell::FormatFigure(10, 0), "10(0/s)");
    // Below one full second the rate is given as 0, which also covers zero and negative times.
    // From there on it is divided: 10 / 3 = 3.33.
    EXPECT_EQ(UIReportStatCell::FormatFigure(10, 0.9f), "10(0/s)");
    EXPECT_EQ(UIReportStatCell::FormatFigure(10, 3), "10(3.33/s)");
}

}  // namespace
