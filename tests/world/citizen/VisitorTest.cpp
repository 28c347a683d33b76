/*
 * Adds visitors to a quiet park by hand and follows each through its states, from the hall to the
 * queue, into the show and out again. Invite returns the newest visitor, Follow lists the states
 * until the visitor has none, and UntilQueueHolds waits for a queue of an exact length. Some tests
 * take the building away under a queue or a running show; others raise peopleComeProb again to
 * watch arrivals.
 */
#include <set>

#include "engine/core/Time.h"
#include "shell/config/GlobalConfig.h"
#include "support/ParkTest.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/citizen/CitizenEvents.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/citizen/CitizenStates.h"
#include "world/citizen/CitizenUtils.h"
#include "world/scene/PathCenter.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"

namespace {

using testing::ElementsAre;

constexpr double kLongWalk = 120;

class Visitors : public ParkTest {
protected:
    /// A park to which nobody comes unasked, and in which everybody wants to play.
    void StartQuietPark(std::vector<ParkSetup::Attraction> attractions = {{0, kCarousel}}) {
        StartInPark({.attractions = std::move(attractions), .adjust = [] {
                         GlobalConfig::Instance().peopleComeProb = 0;
                         GlobalConfig::Instance().rollTotalRate = 100;
                     }});
    }

    static std::vector<Ref<CitizenModel>>& All() { return CitizenProcessor::manager()->modelList; }
    static SlotAbstractData& Slot() { return *SceneData::Current().GetSlot(0); }

    // Waits for the list to reach an exact size, so nobody else may come or go meanwhile;
    // otherwise the wait could miss its mark.
    Ref<CitizenModel> Invite(size_t count = 1) {
        const size_t total = All().size() + count;
        for (size_t i = 0; i < count; ++i) CitizenProcessor::manager()->Add();
        game.Until("the visitors", [&] { return All().size() == total; });
        return All().back();
    }

    // The visitor must still have a state. It is null once the visit is over, which is why Follow
    // tests for that first.
    static std::string GetState(const CitizenModel& visitor) { return ShortTypeName(typeid(*visitor.currentState)); }

    /// The states of the rest of the visit.
    std::vector<std::string> Follow(const Ref<CitizenModel>& visitor) {
        std::vector<std::string> states;
        const auto hasLeft = [&] {
            if (!visitor->currentState) return true;
            // Looks at the state at each check and notes it only when it differs from the last one
            // noted, so a long wait in the queue gives one entry.
            if (states.empty() || states.back() != GetState(*visitor)) states.push_back(GetState(*visitor));
            return false;
        };
        game.Until("the visitor to leave", hasLeft, 2 * kLongWalk);
        // Dropped wherever it occurs, so the expected lists need not mention it between the other
        // states.
        std::erase(states, "StateThinkTarget");
        return states;
    }

    void UntilQueueHolds(int count) {
        game.Until(
            "the queue", [&] { return Slot().GetQueue().GetQueueLength() == count; }, kLongWalk);
    }
};

TEST_F(Visitors, PassByAParkWithoutAttractions) {
    // The braces pass an empty list and not the default carousel.
    StartQuietPark({});
    EXPECT_THAT(Follow(Invite()), ElementsAre("StateExit"));
    EXPECT_TRUE(All().empty());
}

TEST_F(Visitors, QueuePlayAndLeaveAndSoDoTheirPooledSuccessors) {
    // With a single model to choose from, the second visitor can take over the body of the first.
    // The table has to be written before the start that reads it.
    UseTable("citizen_res_config", R"([{"loadPath": "Model/citizen/man", "name": "man"}])");
    StartQuietPark();
    std::set<CitizenModel*> bodies;
    for (int visit = 1; visit <= 2; ++visit) {
        const Ref<CitizenModel> visitor = Invite();
        bodies.insert(visitor.Get());
        EXPECT_THAT(Follow(visitor), ElementsAre("StateGotoHall", "StateWalkToQueue", "StateWaitingQueue",
                                                 "StatePlayInBuilding", "StateBackToHall", "StateExit"));
        EXPECT_EQ(SceneData::Current().historyPeople(), visit);
    }
    // The set holds addresses, so two visits with one entry mean that the same object served
    // twice.
    EXPECT_EQ(bodies.size(), 1u);
}

TEST_F(Visitors, FillTenPlacesOfAQueueAndTheNextTurnsBack) {
    StartQuietPark();
    // With this lock the visitors stay in the queue instead of going in to play, so that ten of
    // them can fill it.
    Slot().GetGame().SetNoFullPlayLock(true);
    Invite(10);
    UntilQueueHolds(10);
    EXPECT_THAT(Follow(Invite()), ElementsAre("StateGotoHall", "StateWalkToQueue", "StateBackToHall", "StateExit"));

    const BuildingGoPath& path = *SceneCenterProcessor::path()->buildingPaths[0];
    const Vec3 head = path.queueStartTransform->GetPosition();
    // Place 0 is at the head itself and each further place a tenth of the way to the end, so place
    // 9 stands one step short of it. The eleventh visitor has left by now, and All holds just the
    // ten in the queue.
    const Vec3 step = (path.queueEndTransform->GetPosition() - head) / 10.0f;
    for (const Ref<CitizenModel>& visitor : All()) {
        const auto place = static_cast<float>(Slot().GetQueue().GetPeopleQueueIndex(visitor));
        EXPECT_LT(glm::distance(visitor->GetNode().GetPosition(), head + step * place), 0.01f);
    }
}

TEST_F(Visitors, TheHeadOfAQueueWaitsForAModelThatIsNotThereYet) {
    StartQuietPark();
    BuildingManager& buildings = BuildingManager::Instance();
    // Takes away the model only; the slot's record still names the carousel, so visitors go on
    // choosing it.
    buildings.RemoveBuildingByIndex(0);
    const Ref<CitizenModel> visitor = Invite();
    UntilQueueHolds(1);
    game.Wait(20);
    EXPECT_EQ(GetState(*visitor), "StateWaitingQueue");

    buildings.Add(Slot(), true);
    Slot().GetQueue().AddPeopleToQueue(visitor);
    EXPECT_THAT(Follow(visitor), testing::Contains("StatePlayInBuilding"));
}

TEST_F(Visitors, AllLeaveUnchargedWhenTheAttractionIsReplacedDuringAShow) {
    StartQuietPark();
    Invite(7);
    BuildingManager& buildings = BuildingManager::Instance();
    game.Until(
        "a show", [&] { return buildings.GetBuilding(0)->shareData.isPlaying; }, kLongWalk);
    // Makes sure that the swap meets both groups: with 4 in the show, for example, the other 3
    // must be standing in the queue.
    UntilQueueHolds(7 - Slot().GetGame().GetPlayerCount());

    buildings.RemoveBuildingByIndex(0);
    // The type changes while the slot has no model, between the removal of the old one and the
    // adding of the new.
    Slot().buildingId = kJugglers;
    buildings.Add(Slot(), true);
    game.Until(
        "an empty park", [] { return All().empty(); }, kLongWalk);
    // The show was broken off before its end, so not even those who were already inside have paid.
    EXPECT_EQ(SceneData::Current().historyCash(), 0);
    EXPECT_EQ(buildings.GetBuilding(0)->buildingData->index, kJugglers);
}

TEST_F(Visitors, HurryInAfterATapOnTheWaitingAttraction) {
    StartQuietPark();
    const auto timeEntry = [&](int tappedSlot) {
        const Ref<CitizenModel> visitor = Invite();
        const auto isGoingIn = [&] {
            // Renewed at every check, so the click is still recent at the moment when the visitor
            // starts to go in.
            CitizenUtils::SetLastClick(tappedSlot);
            return GetState(*visitor) == "StatePlayInBuilding";
        };
        game.Until("the way in", isGoingIn, kLongWalk);
        const double start = Time::SinceStartup();
        // A visitor's node is switched off once inside, which marks the end of the entry.
        game.Until("the entry", [&] { return !visitor->GetNode().IsActive(); });
        return Time::SinceStartup() - start;
    };
    // Slot 1 has no attraction, so a click there gives the ordinary time to compare with; a click
    // on the visitor's own slot must cut it to a quarter.
    EXPECT_NEAR(timeEntry(0), timeEntry(1) / 4, 0.05);
}

TEST_F(Visitors, ComeInLargerGroupsToAParkWithMoreSlots) {
    StartQuietPark({});
    GlobalConfig::Instance().peopleComeProb = 2;
    size_t left = 0;
    Listen<MEvent_CitizenRemove>([&](const auto&) { ++left; });
    const auto countPerSecond = [&] {
        // Those who left are added to those present, so departures do not lower the count. Going
        // from 30 present and 10 gone to 50 and 320 makes 330 arrivals, or 1.65 a second.
        const size_t before = All().size() + left;
        game.Wait(200);
        return static_cast<double>(All().size() + left - before) / 200;
    };
    EXPECT_NEAR(countPerSecond(), 1.65, 0.25);

    for (SlotAbstractData& slot : SceneData::Current().slotDatas) slot.isLock = false;
    // The flags above were set directly on the records; one event tells the game that slots have
    // been unlocked.
    Dispatch(MEvent_BuildingSlotUnlocked{.slotIndex = 9});
    EXPECT_NEAR(countPerSecond(), 3.4, 0.35);
}

TEST_F(Visitors, RunInWithFireAfterATapOnTheHallWhichCountsOnceInItsPause) {
    StartQuietPark();
    const Vec2 hall = game.Locate("hall");
    GlobalConfig::Instance().peopleComeProb = 2;
    game.TapAt(hall);
    // Back to 0 right after the tap, so that nobody strolls in later without fire and upsets the
    // loop below.
    GlobalConfig::Instance().peopleComeProb = 0;
    game.Wait(0.5);
    // Half a second after the first tap the pause is still running, so the count stays at 1; the
    // tap after a further second raises it to 2.
    game.TapAt(hall);
    EXPECT_TRUE(game.IsVisible("UIBuildingHallClick"));
    EXPECT_EQ(SceneData::Current().historyClickHall(), 1);

    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("UIBuildingHallClick"));
    // Without this, the loop would pass in an empty park.
    ASSERT_FALSE(All().empty());
    for (const Ref<CitizenModel>& visitor : All()) {
        EXPECT_TRUE(visitor->fire);
        EXPECT_EQ(visitor->soul->speed(), 8);
    }
    game.TapAt(hall);
    EXPECT_EQ(SceneData::Current().historyClickHall(), 2);
}

}  // namespace
