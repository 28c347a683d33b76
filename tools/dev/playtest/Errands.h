#pragma once

#include "dev/playtest/Hand.h"
#include "dev/playtest/Planner.h"

class UIBuildingClick;

/// The way through the windows to each thing that a player does. An errand starts with the park clear, and may leave
/// windows and questions open for `AnswerPopUp`. Each may throw an `Interruption`.
class Errands {
public:
    explicit Errands(Hand& hand) : _hand(hand) {}

    void Buy(const Offer& offer);
    void Place(const Placement& placement);
    void StartFever();
    void ClaimWish(Ref<Button> bubble);
    void TapHall();
    void TapSlot(int slot);
    /// Takes what the uppermost pop-up gives for free, agrees to a purchase, turns a video down, or else closes it.
    /// False when there is none.
    bool AnswerPopUp();

private:
    void BuyType(int type);
    void BuyLevels(const Offer& offer);
    void BuyStar(int slot);
    void BuyDevelopment(const std::string& branch);
    void BuyCampaign(int position);
    void PayFee();
    Ref<UIBuildingClick> OpenOptions(int slot);
    /// They may cover what is to be tapped next.
    void PutOptionsAway();

    Hand& _hand;
};
