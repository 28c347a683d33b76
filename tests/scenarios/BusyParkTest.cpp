/*
 * Runs a crowded park for ten minutes and audits it. Listeners catch the events for visitors,
 * shows and tips and work out each sum again with plain arithmetic, while Play taps away and
 * checks the head count every second. Once the last visitor has left, the books must agree exactly
 * with the park's cash, repute and history. The sums depend on the park's mood and fever at the
 * moment of an event, so they are booked inside the listeners and not afterwards.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "shell/config/DevConfig.h"
#include "shell/config/GlobalConfig.h"
#include "support/ParkTest.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenEvents.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/scene/SceneData.h"

namespace {

/// One attraction type: its terms, worked out by hand from the fixture tables, and what it has earned.
struct Account {
    double price;
    double reputePerVisitor;
    float capacity;
    double takings = 0;
    double repute = 0;
    int players = 0;
};

/// Keeps books of its own, with none of the game's formulas.
class BusyPark : public ParkTest {
protected:
    static constexpr int kTapsToDouble = 3;

    BusyPark() {
        // Twenty frames a second keep the ten minutes of play down to 12,000 frames.
        game.options.fps = 20;
        // Slots 0 and 3 hold carousels on equal terms, as one account serves both. Cash starts at
        // 0, so the final sum is takings and tips alone.
        StartInPark({.attractions = {{0, kCarousel, 2}, {1, kJugglers}, {3, kCarousel, 2}, {6, kFerrisWheel, 1, 1}},
                     .cash = 0});
        GlobalConfig& tuning = GlobalConfig::Instance();
        tuning.peopleComeProb = 2;
        tuning.tipTimes = {kTapsToDouble};
        tuning.tipProps = {1};
        // A quarter more repute, and a quarter of the takings on top of each tip.
        Park().devLevels[DevConfig::DEV_REPUTE] = Park().devLevels[DevConfig::DEV_TIP] = 1;

        Listen<MEvent_CircusPeopleJoin>([this](const auto&) { ++entered; });
        // Taps count per show, so each start sets its slot back to zero.
        Listen<MEvent_CircusStart>([this](const auto& show) { _tapsInShow[show.slotData->index] = 0; });
        Listen<MEvent_BuildingEarnMoney>([this](const auto& show) { BookShow(show); });
        Listen<MEvent_SlotEarnTip>([this](const auto& tip) { BookTip(tip); });
    }

    static SceneAbstractData& Park() { return SceneData::Current(); }
    static const auto& Visitors() { return CitizenProcessor::manager()->modelList; }

    /// Taps the hall and the first carousel once a second.
    void Play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Dispatch(MEvent_CitizenBuildingGen{});
            Dispatch(MEvent_BuildingClicked{.slotData = Park().GetSlot(0)});
            game.Wait(1);
            int inside = 0;
            for (SlotAbstractData& slot : Park().slotDatas) inside += slot.GetGame().GetPlayerCount();
            const auto isHidden = [](const auto& visitor) { return !visitor->GetNode().IsActiveInHierarchy(); };
            // A visitor is hidden exactly while playing, so one lost on the way in or out breaks
            // the balance within a second. A failure here leaves only Play, and the test itself
            // goes on.
            ASSERT_EQ(std::ranges::count_if(Visitors(), isHidden), inside);
        }
    }

    std::map<int, Account> accounts{
        {kCarousel, {.price = 14, .reputePerVisitor = 5, .capacity = 4}},
        {kJugglers, {.price = 20, .reputePerVisitor = 5, .capacity = 8}},
        {kFerrisWheel, {.price = 132, .reputePerVisitor = 22, .capacity = 13}},
    };
    double tips = 0;
    int doubledTips = 0;
    int entered = 0;

private:
    static double ForShow(double perVisitor, int players) {
        const int mood = Park().satisfaction;
        // For four carousel players at 14 each, a mood of 70 gives 84, 40 gives 56 and 39 gives
        // 28. Fractions round up: 5 repute for each of three players at half rate is 7.5, booked
        // as 8.
        return std::ceil(perVisitor * players * (mood >= 70 ? 1.5 : mood >= 40 ? 1 : 0.5));
    }

    void BookShow(const MEvent_BuildingEarnMoney& show) {
        Account& account = accounts.at(Park().GetSlot(show.slotIndex)->buildingId);
        account.takings += ForShow(account.price, show.playerCount);
        account.repute += ForShow(account.reputePerVisitor, show.playerCount);
        account.players += show.playerCount;
    }

    void BookTip(const MEvent_SlotEarnTip& tip) {
        const Account& account = accounts.at(tip.slot->buildingId);
        const double takings = ForShow(account.price, tip.playerCount);
        const float share = static_cast<float>(tip.playerCount) / account.capacity;
        // The fever status serves as the index, so it has to be 0, 1 or 2.
        const double fever = std::array{1, 2, 4}[FeverData::Instance().GetFeverStatus("city_a")];
        // Only a tip from a click raises the count, because the right side is skipped for the
        // others. The third click in a show doubles, and so do those after it.
        const bool isDoubled = tip.isClick && ++_tapsInShow[tip.slot->index] >= kTapsToDouble;
        // A full carousel with takings of 56 and no fever tips 14 + 14 = 28, or 56 when doubled.
        // At fever status 1 it is 28 + 14 = 42. Doubling comes after the rounding.
        tips += std::ceil(0.25 * takings * share * fever + 0.25 * takings) * (isDoubled ? 2 : 1);
        doubledTips += isDoubled;
    }

    std::map<int, int> _tapsInShow;
};

TEST_F(BusyPark, TenMinutesAddUpAndLoseNobody) {
    const double startRepute = Park().repute();

    Play(300);
    Dispatch(MEvent_CircusFeverStart{.sceneName = "city_a"});
    Play(300);
    // Stops newcomers, so the park can empty. Visitors still in a show have entered but are not
    // booked yet, and would spoil the totals.
    GlobalConfig::Instance().peopleComeProb = 0;
    game.Until(
        "the last visitor to leave", [] { return Visitors().empty(); }, 300);

    Account total{};
    for (const auto& [type, account] : accounts) {
        const BuildingAbstractData& record = *Park().GetBuildingData(type);
        // Guards against books that agree only because nothing happened.
        EXPECT_GT(account.players, 50) << type;
        EXPECT_EQ(record.historyCash, account.takings) << type;
        EXPECT_EQ(record.historyRepute, account.repute) << type;
        EXPECT_EQ(record.historyPeople, account.players) << type;
        total.takings += account.takings;
        total.repute += account.repute;
        total.players += account.players;
    }
    EXPECT_GT(doubledTips, 0);
    EXPECT_EQ(total.players, entered);
    // Each amount was rounded up to a whole number, so the doubles add up without error and can be
    // compared exactly. Tips go into the cash but not into the history below.
    EXPECT_EQ(Park().cash(), total.takings + tips);
    EXPECT_EQ(Park().historyCash(), total.takings);
    EXPECT_EQ(Park().repute(), startRepute + total.repute);
    EXPECT_EQ(Park().historyRepute(), total.repute);
    EXPECT_EQ(Park().historyPeople(), total.players);
    for (SlotAbstractData& slot : Park().slotDatas) EXPECT_EQ(slot.GetQueue().GetQueueLength(), 0) << slot.index;
}

}  // namespace
