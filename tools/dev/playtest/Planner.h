#pragma once

#include <optional>
#include <vector>

#include "dev/playtest/Offers.h"

class SlotAbstractData;

/// An attraction type that belongs on a slot.
struct Placement {
    int slot = 0;
    int type = 0;
};

/// A sensible player's thoughts about money, at one moment. It only reads the park.
///
/// The player saves up for a goal: the next attraction, and then a slot for it. On the way they buy what pays for
/// itself before the goal is reached, and whatever is small change. When a contest's day draws near, its fee comes
/// before all else.
class Planner {
public:
    /// `income` is in coins a second.
    Planner(SceneAbstractData& park, double income);

    /// Fills an empty slot, or gives the oldest attraction's slot to a newer one that has none.
    std::optional<Placement> ChoosePlacement() const;
    /// None when it is better to save.
    std::optional<Offer> ChoosePurchase() const;

private:
    const Offer* FindGoal() const;
    /// Whether an attraction of its size is waiting for a home.
    bool IsNeeded(const SlotAbstractData& slot) const;
    bool IsFeeUrgent(const Offer& fee) const;
    bool IsSmallChange(double cost) const;
    /// Seconds in which an upgrade earns its price back, roughly.
    double GetPayback(const Offer& offer) const;
    /// Of the level after `level`, or of all up to the next milestone if that is better.
    double GetLevelPayback(int type, int level) const;
    /// The share by which the income rises when that type's ticket does by so much.
    double GetShare(int type, double priceRise) const;
    /// Adds further levels for as long as they are nearly as good a buy.
    Offer ExtendLevels(Offer offer, double horizon) const;

    SceneAbstractData& _park;
    double _income;
    std::vector<Offer> _offers;
};
