#include "dev/playtest/Planner.h"

#include <algorithm>
#include <limits>

#include "shell/config/BuildingStarConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "world/building/BuildingLookup.h"
#include "world/building/BuildingUtils.h"
#include "world/building/upgrade/LevelLadder.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/scene/SceneData.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// Seconds of income that are spent without a thought.
constexpr double kSmallChangeSeconds = 10;
/// What pays for itself so soon is bought however near the goal is.
constexpr double kShortestHorizon = 60;
/// Saving for a fee starts with this much time to spare. For one that would take longer, the park must grow first.
constexpr double kFeeMarginSeconds = 240;
constexpr double kLongestFeeSaving = 600;
/// Nobody works these out. They are what a player guesses that a step adds to the income.
constexpr double kDevelopmentShare = 0.02;
constexpr double kCampaignShare = 0.25;

int CountCopies(const SceneAbstractData& park, int type) {
    return static_cast<int>(std::ranges::count(park.slotDatas, type, &SlotAbstractData::buildingId));
}

}  // namespace

Planner::Planner(SceneAbstractData& park, double income) : _park(park), _income(income), _offers(ListOffers(park)) {}

std::optional<Placement> Planner::ChoosePlacement() const {
    // A later type has a higher index, and an empty slot the lowest of all.
    for (auto each = _park.buildingDatas.rbegin(); each != _park.buildingDatas.rend(); ++each) {
        const BuildingAbstractData& type = *each;
        if (!type.isUnlock || CountCopies(_park, type.index) > 0) continue;
        const SlotAbstractData* oldest = nullptr;
        for (const SlotAbstractData& slot : _park.slotDatas) {
            if (!slot.isLock && FitsSlot(type, slot) && (!oldest || slot.buildingId < oldest->buildingId))
                oldest = &slot;
        }
        // A slot that is still for sale is a better home than one that is taken.
        const auto isForSale = [&](const SlotAbstractData& slot) { return slot.isLock && FitsSlot(type, slot); };
        if (!oldest || (oldest->HasBuilding() && std::ranges::any_of(_park.slotDatas, isForSale))) continue;
        if (oldest->buildingId < type.index) return Placement{oldest->index, type.index};
    }
    return std::nullopt;
}

std::optional<Offer> Planner::ChoosePurchase() const {
    const double cash = _park.cash();
    const Offer* goal = FindGoal();
    if (goal && goal->cost <= cash) return *goal;
    if (goal && goal->kind == Offer::Kind::Fee) return std::nullopt;
    const double horizon = goal ? std::max(kShortestHorizon, (goal->cost - cash) / _income) : kNever;

    const Offer* best = nullptr;
    for (const Offer& offer : _offers) {
        if (offer.cost > cash || offer.kind == Offer::Kind::Type || offer.kind == Offer::Kind::Slot) continue;
        if (GetPayback(offer) >= horizon && !IsSmallChange(offer.cost)) continue;
        if (!best || GetPayback(offer) < GetPayback(*best)) best = &offer;
    }
    if (!best) return std::nullopt;
    return best->kind == Offer::Kind::Level ? ExtendLevels(*best, horizon) : *best;
}

const Offer* Planner::FindGoal() const {
    const Offer* goal = nullptr;
    for (const Offer& offer : _offers) {
        if (offer.kind == Offer::Kind::Fee && IsFeeUrgent(offer)) return &offer;
        if (offer.kind == Offer::Kind::Type && !goal) goal = &offer;
        if (offer.kind == Offer::Kind::Slot && (!goal || IsNeeded(*_park.GetSlot(offer.slot)))) goal = &offer;
    }
    return goal;
}

bool Planner::IsNeeded(const SlotAbstractData& slot) const {
    return std::ranges::any_of(_park.buildingDatas, [&](const BuildingAbstractData& type) {
        return type.isUnlock && FitsSlot(type, slot) && CountCopies(_park, type.index) == 0;
    });
}

bool Planner::IsFeeUrgent(const Offer& fee) const {
    const double seconds = fee.cost / _income;
    return seconds < kLongestFeeSaving && _park.nextMatchTime - _park.enterTime < seconds + kFeeMarginSeconds;
}

bool Planner::IsSmallChange(double cost) const {
    // One who comes back to a pile of idle income does not count the coins either.
    constexpr double kShareOfMoney = 0.01;
    return cost < std::max(kSmallChangeSeconds * _income, kShareOfMoney * _park.cash());
}

double Planner::GetPayback(const Offer& offer) const {
    switch (offer.kind) {
        case Offer::Kind::Level:
            return GetLevelPayback(offer.subject, _park.GetBuildingData(offer.subject)->level);
        case Offer::Kind::Star: {
            const BuildingAbstractData& type = *_park.GetBuildingData(offer.subject);
            const BuildingStarConfigData& star = *StarResearch::GetNextStar(type);
            const double share = GetShare(type.index, star.enterPrice - type.GetStarCfg()->enterPrice);
            return star.costTime + offer.cost / (share * _income);
        }
        case Offer::Kind::Development:
            return offer.cost / (kDevelopmentShare * _income);
        case Offer::Kind::Campaign: {
            // Each campaign gets its turn, as long as it earns its price before it ends.
            const DevPublicConfigData& row = DevPublicConfig::Instance().publicList.at(offer.subject);
            const bool isWorthIt = offer.cost < kCampaignShare * _income * row.duration;
            return isWorthIt ? std::min<double>(_park.publicTimesMap.at(row.index), kShortestHorizon - 1) : kNever;
        }
        default:
            return kNever;
    }
}

double Planner::GetLevelPayback(int type, int level) const {
    const LevelLadder ladder(type, level);
    if (ladder.IsAtTop()) return kNever;
    const auto getPayback = [&](int target) {
        const double rise = ladder.GetRow(target).enterPrice - ladder.GetRow(level).enterPrice;
        return ladder.GetCost(target) / (GetShare(type, rise) * _income);
    };
    return std::min(getPayback(level + 1), getPayback(ladder.GetStepLv()));
}

double Planner::GetShare(int type, double priceRise) const {
    double prices = 0;
    for (const SlotAbstractData& slot : _park.slotDatas) {
        if (slot.HasBuilding()) prices += BuildingUtils::GetGamePrice(*slot.GetBuildingData());
    }
    return CountCopies(_park, type) * priceRise / prices;
}

Offer Planner::ExtendLevels(Offer offer, double horizon) const {
    constexpr double kNearlyAsGood = 3;
    const int level = _park.GetBuildingData(offer.subject)->level;
    const LevelLadder ladder(offer.subject, level);
    const double limit = std::min(horizon, std::max(kShortestHorizon, kNearlyAsGood * GetPayback(offer)));
    for (int reached = level + 1; reached < ladder.GetTopLevel(); ++reached) {
        const double cost = ladder.GetCost(reached + 1);
        if (cost > _park.cash() || (GetLevelPayback(offer.subject, reached) >= limit && !IsSmallChange(cost))) break;
        offer.cost = cost;
        ++offer.levels;
    }
    return offer;
}
