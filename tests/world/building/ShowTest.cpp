/*
 * Plays whole shows on the carousel of slot 0 and checks when they start and end, what they earn,
 * and how tips and fevers change them. Visitors are added by hand, and Until and UntilPlaying run
 * the game up to a condition and return the seconds that took, which the tests compare with the
 * expected span.
 */
#include "business/circus/CircusEvents.h"
#include "business/circus/CircusUtils.h"
#include "business/circus/FeverData.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "shell/config/GlobalConfig.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/scene/SceneData.h"

namespace {

constexpr double kLongWalk = 120;

class Shows : public ParkTest {
protected:
    /// So many visitors, and nobody else, are on their way to a carousel for four on slot 0.
    void StartWithVisitors(int count) {
        StartInPark({.attractions = {{0, kCarousel}}, .adjust = [] {
                         GlobalConfig& tuning = GlobalConfig::Instance();
                         tuning.peopleComeProb = tuning.feverNormalAppear = tuning.feverDoubleAppear = 0;
                         tuning.rollTotalRate = 100;
                     }});
        for (int i = 0; i < count; ++i) CitizenProcessor::manager()->Add();
    }

    // Looked up afresh at each call and dereferenced without a check, so slot 0 must have its
    // building by then.
    static BuildingModel& Carousel() { return *BuildingManager::Instance().GetBuilding(0); }
    static BuildingGame& Players() { return Carousel().slotData->GetGame(); }

    /// Returns how long it took.
    double Until(const std::function<bool()>& isMet) {
        const double start = Time::SinceStartup();
        game.Until("the attraction", isMet, kLongWalk);
        return Time::SinceStartup() - start;
    }
    double UntilPlaying(bool isPlaying = true) {
        return Until([=] { return Carousel().shareData.isPlaying == isPlaying; });
    }
};

TEST_F(Shows, StartAtOnceWhenFullAndOtherwiseAfterTheDoorsHaveClosed) {
    // Four of the five fill the carousel and set off the first show; the fifth is left over for
    // the second, which never fills.
    StartWithVisitors(5);
    GlobalConfig::Instance().circusFreeCD = 30;
    Until([] { return Players().GetIsFull(); });
    EXPECT_LT(UntilPlaying(), 0.05);
    EXPECT_NEAR(UntilPlaying(false), 5, 0.05);
    game.Wait(1.2);
    // Four players at a price of 10.
    EXPECT_EQ(SceneData::Current().historyCash(), 40);

    Until([] { return Players().IsContainPeople(); });
    // The doors close after 29 seconds and the show starts 1 second later, which together make the
    // 30 of circusFreeCD.
    EXPECT_NEAR(Until([] { return Players().GetNoFullLock(); }), 29, 0.05);
    EXPECT_NEAR(UntilPlaying(), 1, 0.05);
}

TEST_F(Shows, FloatTheirMoneyAndThenTheirRepute) {
    StartWithVisitors(1);
    GlobalConfig::Instance().tipAutoCD = 100;
    game.Locate("slot:0");
    UntilPlaying();
    UntilPlaying(false);
    game.Wait(0.5);
    // One player brings the base price of 10, and a second later the base repute of 2 floats up in
    // the same kind of view.
    EXPECT_EQ(game.GetText("UIBuildingFloatMoney"), "+10");
    game.Wait(1);
    EXPECT_EQ(game.GetText("UIBuildingFloatMoney"), "+2");
    game.UntilGone("UIBuildingFloatMoney", 2);
}

TEST_F(Shows, GiveATipForATapAtMostOnceAnIntervalAndDoubleItInALongRun) {
    StartWithVisitors(4);
    GlobalConfig& tuning = GlobalConfig::Instance();
    // Rules out lucky tips, which would raise the satisfaction while amounts are being compared.
    tuning.satisTipProp = -1;
    tuning.tipTimes = {3, 4};
    tuning.tipProps = {1};
    const Vec2 carousel = game.Locate("slot:0");
    // Sends the click event directly instead of touching the screen, so the difference in cash is
    // complete when Dispatch returns.
    const auto tap = [&] {
        const double before = SceneData::Current().cash();
        Dispatch(MEvent_BuildingClicked{.slotData = Carousel().slotData});
        return SceneData::Current().cash() - before;
    };
    EXPECT_EQ(tap(), 0) << "no show is running";

    UntilPlaying();
    // Read from the game rather than taken to be 4, since a show can also start with empty places.
    const int players = Players().GetPlayerCount();
    const double tip = CircusUtils::GetTip(10 * players, *Carousel().slotData, players, false);
    int automaticTips = 0;
    Listen<MEvent_SlotEarnTip>([&](const auto& event) { automaticTips += !event.isClick; });
    game.TapAt(carousel);
    EXPECT_EQ(tap(), 0) << "too soon";
    // The touch above earned the first tip of the run, so these are the second, third and fourth;
    // doubling begins with the third. Waiting 0.6 seconds is enough to get past the interval that
    // swallowed the tap before.
    for (const double expected : {tip, 2 * tip, 2 * tip}) {
        game.Wait(0.6);
        EXPECT_EQ(tap(), expected);
    }
    UntilPlaying(false);
    EXPECT_EQ(automaticTips, 0) << "each tap puts the automatic tip off";
    // The touch and the three taps of the loop; the taps that earned nothing are not counted.
    EXPECT_EQ(PlayerData::Instance().clickTipTimes(), 4);

    CitizenProcessor::manager()->Add();
    UntilPlaying();
    EXPECT_EQ(tap(), CircusUtils::GetTip(10, *Carousel().slotData, 1, false)) << "a new show begins a new run";
}

TEST_F(Shows, RunFastInAFeverThatTheirVisitorsCharged) {
    StartWithVisitors(4);
    UntilPlaying();
    FeverData& fever = FeverData::Instance();
    EXPECT_EQ(fever.GetFeverValue("city_a"), Players().GetPlayerCount());

    Dispatch(MEvent_CircusFeverStart{.sceneName = "city_a"});
    const auto& visitors = CitizenProcessor::manager()->modelList;
    EXPECT_EQ(visitors.front()->soul->speed(), 10);
    EXPECT_EQ(Carousel().anim->GetClipName(), "fast_run");
    EXPECT_EQ(PlayerData::Instance().feverTimes(), 1);

    // The fifth visitor plays during the fever and is counted in historyPeople, yet leaves the
    // fever value at 0.
    CitizenProcessor::manager()->Add();
    game.Wait(59);
    EXPECT_EQ(SceneData::Current().historyPeople(), 5);
    EXPECT_EQ(fever.GetFeverValue("city_a"), 0);
    // Added shortly before the fever runs out, so that a visitor is still walking when the speed
    // is back from 10 to 5, 60.1 seconds after the start.
    CitizenProcessor::manager()->Add();
    game.Wait(1.1);
    EXPECT_EQ(visitors.back()->soul->speed(), 5);
    EXPECT_EQ(Carousel().anim->GetClipName(), "idle");
}

TEST_F(Shows, EveryCopyOfAnAttractionTakesTheMaterialOfItsNewQuality) {
    StartInPark({.attractions = {{0, kCarousel}, {1, kCarousel}}});
    // Both slots share this one record of the type, so a single change and a single event have to
    // reach both models.
    SceneData::Current().GetBuildingData(kCarousel)->level = 2;
    Dispatch(MEvent_BuildingLevelUp{.buildingIndex = kCarousel});
    for (const int slot : {0, 1}) {
        // Compares addresses, so each model must hold the shared material itself and not a copy.
        EXPECT_EQ(BuildingManager::Instance().GetBuilding(slot)->realGo->GetComponent<MeshRenderer>()->GetMaterial(),
                  &Resources::Require<Material>("Scene/city_a/building/MaterialsPlus/building_carousel_2_mat"));
    }
}

}  // namespace
