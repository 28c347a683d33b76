/*
 * Chooses one action per turn by trying the kinds in a fixed order, from the tutorial down to
 * passing the time. Errands and Hand carry the action out and throw an Interruption when something
 * gets in the way, which ends the turn so that the next one looks at the screen afresh. Takings
 * supplies the income rate for Planner and the proof that a purchase went through. Begin must run
 * before the first turn, and Restart repeats it.
 */
#include "dev/playtest/Player.h"

#include <cmath>

#include "business/circus/FeverData.h"
#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "engine/ui/Button.h"
#include "shell/player/PlayerData.h"
#include "world/building/BuildingManager.h"
#include "world/building/BuildingModel.h"
#include "world/building/BuildingUtils.h"
#include "world/scene/SceneData.h"

namespace {

constexpr int kMostInterruptions = 30;
/// Seconds between two looks at the prices.
constexpr double kShoppingInterval = 10;
/// Nobody taps without a break for hours. Each round is a spell at the hall, one of tips, and a rest.
constexpr double kHallSeconds = 15;
constexpr double kTipSeconds = 25;
constexpr double kRestSeconds = 20;

}  // namespace

void Player::Begin() {
    _takings.Watch();
    _game.Until("UIHUD");
}

void Player::TakeTurn() {
    // Sampled on every turn, idle ones too, so that the rate also falls when nothing is earned.
    _takings.Sample(GetPlayTime());
    try {
        // The first step that returns true ends the turn. Pop-ups come before the errands, which
        // need a clear park.
        if (!FollowTutorial() && !_errands.AnswerPopUp() && !Claim() && !StartFever() && !Shop()) PassTime();
    } catch (const Interruption& interruption) {
        // 29 interruptions are waited out and the 30th throws, unless Shop has set the count back
        // to 0 in between.
        if (++_interruptions < kMostInterruptions) return _hand.Settle();
        throw std::runtime_error(fmt::format("stuck after {:.0f} s: {}", GetPlayTime(), interruption.what()));
    }
}

double Player::GetPlayTime() const {
    // The clock runs on during an absence: at 5000 s with 3600 s away, the play time is 1400 s.
    return _game.clock.Monotonic() - _secondsAway;
}

void Player::Restart(double secondsAway) {
    _game.Restart(secondsAway);
    _secondsAway += secondsAway;
    EnterPark(_game);
    // Watches the money anew from its present amount, so that a change during the absence is not
    // booked as earnings.
    Begin();
}

bool Player::FollowTutorial() {
    if (!_tutorial.IsShowing()) return false;
    _hand.TakeBreath();
    _tutorial.TapOnce();
    return true;
}

bool Player::Claim() {
    if (const Ref<Button> achievement = FindAchievementToClaim()) {
        _hand.Press(achievement);
    } else if (const Ref<Button> wish = FindWishToClaim()) {
        _errands.ClaimWish(wish);
    } else {
        return false;
    }
    return true;
}

bool Player::StartFever() {
    const SceneAbstractData& park = SceneData::Current();
    // After the first one, the player knows to wait for a double fever.
    const bool isFull =
        FeverData::Instance().GetFeverValue(park.sceneName) >= FeverData::GetDoubleFeverValue(park.sceneName);
    if (!CanStartFever(park) || (!isFull && PlayerData::Instance().feverTimes() > 0)) return false;
    _errands.StartFever();
    return true;
}

bool Player::Shop() {
    // Set only when there was nothing to buy, so one purchase can follow another on the next turn.
    if (GetPlayTime() < _nextShopping) return false;
    const Planner planner(SceneData::Current(), _takings.GetRate());
    if (const auto placement = planner.ChoosePlacement()) {
        _errands.Place(*placement);
    } else if (const auto purchase = planner.ChoosePurchase()) {
        // Read before the errand, since the money may already change while it runs.
        const double spending = _takings.GetSpending();
        _errands.Buy(*purchase);
        _hand.Expect("the purchase", [&] { return _takings.GetSpending() > spending; });
    } else {
        _nextShopping = GetPlayTime() + kShoppingInterval;
        return false;
    }
    _interruptions = 0;
    return true;
}

bool Player::CollectTip() {
    const SlotAbstractData* best = nullptr;
    const auto getPrice = [](const SlotAbstractData& slot) {
        return BuildingUtils::GetGamePrice(*slot.GetBuildingData());
    };
    for (const SlotAbstractData& slot : SceneData::Current().slotDatas) {
        // Among equal prices the first slot stays.
        if (slot.HasBuilding() && (!best || getPrice(slot) > getPrice(*best))) best = &slot;
    }
    const Ref<BuildingModel> model = best ? BuildingManager::Instance().GetBuilding(best->index) : nullptr;
    // Only the dearest attraction is considered. If its show is not on, no other is tried.
    if (!model || !model->shareData.isPlaying) return false;
    _errands.TapSlot(best->index);
    return true;
}

void Player::PassTime() {
    // A round lasts 15 + 25 + 20 = 60 s. Play time 130 gives phase 10, the hall; 140 gives 20,
    // tips; 160 gives 40, rest.
    const double phase = std::fmod(GetPlayTime(), kHallSeconds + kTipSeconds + kRestSeconds);
    const bool isFever = FeverData::Instance().IsCurrentSceneInFever();
    if (phase < kHallSeconds && !isFever) return _errands.TapHall();
    // A fever replaces hall and rest with tips. Without a show to tap, the turn falls through to
    // the wait.
    if ((phase < kHallSeconds + kTipSeconds || isFever) && CollectTip()) return;
    _game.Wait(Hand::kTapInterval);
}
