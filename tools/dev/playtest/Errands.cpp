/*
 * Carries out purchases and chores the way a player does, by pressing the game's own buttons
 * through Hand. Buy sends each kind of offer to the errand that knows its windows. Errands in the
 * park share one piece of state, the options shown for a slot: OpenOptions brings up those of the
 * right slot, and PutOptionsAway removes them before a tap elsewhere. AnswerPopUp deals with one
 * pop-up at a time.
 */
#include "dev/playtest/Errands.h"

#include "business/circus/UICircusDev.h"
#include "business/circus/UICircusIdle.h"
#include "business/circus/UICircusPublic.h"
#include "business/circus/UITabCircusDevCell.h"
#include "business/circus/UITabCircusPublic.h"
#include "business/date/UIPayDay.h"
#include "business/date/UIPayDayReward.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/story/UIStoryTalk.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/Translate.h"
#include "shell/hud/UIHUD.h"
#include "shell/hud/UIHUDFever.h"
#include "shell/hud/UIHUDPayDay.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/common/AlertBox.h"
#include "shell/ui/common/Confirm.h"
#include "world/building/book/UIBuildingBook.h"
#include "world/building/book/UIBuildingBookCell.h"
#include "world/building/overlay/UIBuildingClick.h"
#include "world/building/overlay/UIBuildingNoPlace.h"
#include "world/building/select/UIBuildingSelect.h"
#include "world/building/select/UIBuildingSelectCell.h"
#include "world/building/upgrade/UIBuildingLevelUp.h"
#include "world/building/upgrade/UIBuildingStarUp.h"
#include "world/scene/SceneData.h"

namespace {

/// Presses that button of the cell that `matches`, in the window's list.
template <typename Cell, typename Predicate>
void PressInCell(Hand& hand, Node& window, Ref<Button> Cell::*button, Predicate matches) {
    // The list may have cells only for the rows near the view, so the button is looked up by a
    // callback and not once in advance. Null means that no running cell matches at the moment.
    const Ref<ScrollRect> list = window.GetComponentInChildren<RecyclingList>();
    hand.PressInList(list, [&]() -> Ref<Button> {
        for (const Ref<Cell>& cell : list->GetNode().GetComponentsInChildren<Cell>()) {
            if (cell->IsRunning() && matches(*cell)) return (*cell).*button;
        }
        return nullptr;
    });
}

Ref<UIBuildingClick> FindOptions() {
    // Searches direct children only, so options nested deeper in the world layer are not found.
    return LayerManager::uiContainer().GetWorldLayer().GetComponentInDirectChildren<UIBuildingClick>();
}

Ref<Button> FindEmptySlotButton(int slot) {
    for (const auto& marker :
         LayerManager::uiContainer().GetWorldLayer().GetComponentsInChildren<UIBuildingNoPlace>()) {
        if (marker->slotIndex == slot) return marker->btnPlace;
    }
    return nullptr;
}

// The order matters: UIWindow is the general case and comes last, or it would claim any special
// pop-up that is a window too. Offers of a video are declined, questions are accepted, and an
// unknown pop-up throws instead of being guessed at.
Ref<Button> ChooseAnswer(const Node& popUp) {
    if (const auto* video = popUp.FindComponent<ADConfirm>()) return video->btnCancel;
    if (const auto* question = popUp.FindComponent<Confirm>()) return question->btnEnter;
    if (const auto* alert = popUp.FindComponent<AlertBox>()) return alert->btnEnter;
    if (const auto* story = popUp.FindComponent<UIStoryTalk>()) return story->btnScreen;
    if (const auto* idle = popUp.FindComponent<UICircusIdle>()) return idle->btnClose;
    if (const auto* prize = popUp.FindComponent<UIPayDayReward>()) return prize->btnGet;
    if (const auto* window = popUp.FindComponent<UIWindow>()) return window->btnClose;
    throw std::runtime_error(fmt::format("the player does not know the pop-up \"{}\"", popUp.GetName()));
}

}  // namespace

void Errands::Buy(const Offer& offer) {
    switch (offer.kind) {
        case Offer::Kind::Type:
            return BuyType(offer.subject);
        case Offer::Kind::Slot:
            // Tapping the slot brings up a question, and accepting it makes the purchase.
            TapSlot(offer.slot);
            return _hand.Press(_hand.Await<Confirm>()->btnEnter);
        case Offer::Kind::Fee:
            return PayFee();
        case Offer::Kind::Level:
            return BuyLevels(offer);
        case Offer::Kind::Star:
            return BuyStar(offer.slot);
        case Offer::Kind::Development:
            return BuyDevelopment(offer.branch);
        case Offer::Kind::Campaign:
            return BuyCampaign(offer.subject);
    }
}

void Errands::Place(const Placement& placement) {
    // A reference into the live park data, so the check at the end sees the game's own change to
    // the slot.
    const SlotAbstractData& slot = *SceneData::Current().GetSlot(placement.slot);
    if (slot.HasBuilding()) {
        // An occupied slot is changed through its options, an empty one through the marker that
        // stands on it.
        _hand.PressInPark(OpenOptions(placement.slot)->btnPlace);
    } else {
        PutOptionsAway();
        _hand.PressInPark(FindEmptySlotButton(placement.slot));
    }
    PressInCell(_hand, _hand.Await<UIBuildingSelect>()->GetNode(), &UIBuildingSelectCell::btnBuilding,
                [&](const auto& cell) { return cell.GetData() && cell.GetData()->index == placement.type; });
    // Returns only once the park data shows the new building, so the caller can rely on it.
    _hand.Expect("the attraction's place", [&] { return slot.buildingId == placement.type; });
}

void Errands::StartFever() {
    const Ref<Button> button = UIHUD::Find()->uiFever->btnFever;
    // Waits for the button to become usable, as pressing it earlier would start nothing.
    _hand.Expect("the fever", [&] { return button->interactable; });
    _hand.Press(button);
}

void Errands::ClaimWish(Ref<Button> bubble) {
    PutOptionsAway();
    _hand.PressInPark(bubble);
}

void Errands::TapHall() {
    PutOptionsAway();
    _hand.TapPlace("hall");
}

void Errands::TapSlot(int slot) {
    // Options of this same slot may stay open; only those of another slot are put away first.
    if (const auto options = FindOptions(); options && options->GetSlotIndex() != slot) PutOptionsAway();
    _hand.TapPlace(fmt::format("slot:{}", slot));
}

// True means that one pop-up was answered. Another may have been beneath it, so a caller that
// wants them all gone repeats this until it gets false.
bool Errands::AnswerPopUp() {
    const Ref<Node> popUp = Hand::FindTopPopUp();
    if (!popUp) return false;
    _hand.Press(ChooseAnswer(*popUp));
    // Lets the answer take effect before anyone looks for the next pop-up.
    _hand.Settle();
    return true;
}

void Errands::BuyType(int type) {
    _hand.Press(UIHUD::Find()->btnBook);
    PressInCell(_hand, _hand.Await<UIBuildingBook>()->GetNode(), &UIBuildingBookCell::btnUnlock,
                [&](const auto& cell) { return cell.GetCfg() && cell.GetCfg()->index == type; });
}

void Errands::BuyLevels(const Offer& offer) {
    _hand.PressInPark(OpenOptions(offer.slot)->btnLevelUp);
    const Ref<UIBuildingLevelUp> window = _hand.Await<UIBuildingLevelUp>();
    // Has to run from the longest step to the shortest, ending with 1, so that any number comes
    // out exactly.
    const std::pair<int, Ref<Toggle>> steps[] = {{50, window->toggle50}, {10, window->toggle10}, {1, window->toggle1}};
    const Ref<Button> buy = window->btnLevelUp;
    // Takes as many of each step as fit. For 67 levels it presses buy once at 50, once at 10 and
    // seven times at 1, which is 9 presses.
    for (int levels = offer.levels; const auto& [length, toggle] : steps) {
        // A toggle that is already on is left alone, and a step that is too long is never
        // selected.
        if (levels >= length && !toggle->IsOn()) _hand.Press(toggle);
        for (; levels >= length; levels -= length) _hand.Press(buy);
    }
}

void Errands::BuyStar(int slot) {
    _hand.PressInPark(OpenOptions(slot)->btnStarUp);
    _hand.Press(_hand.Await<UIBuildingStarUp>()->btnDev);
}

void Errands::BuyDevelopment(const std::string& branch) {
    _hand.Press(UIHUD::Find()->btnDev);
    // The cells are told apart by the name they show, so the branch is translated into the current
    // language before comparing.
    PressInCell(_hand, _hand.Await<UICircusDev>()->GetNode(), &UITabCircusDevCell::btnUpgrade,
                [&](const auto& cell) { return cell.textName->GetText() == Tr(branch); });
}

void Errands::BuyCampaign(int position) {
    _hand.Press(UIHUD::Find()->btnPublic);
    const Ref<UITabCircusPublic> tab = _hand.Await<UICircusPublic>()->uiPublic;
    // Selects the campaign, which must happen before btnPublic is pressed for it.
    _hand.Press(tab->toggleList.at(position));
    _hand.Press(tab->btnPublic);
    // Turns down the video that is offered and goes on without it.
    _hand.Press(_hand.Await<ADConfirm>()->btnCancel);
}

void Errands::PayFee() {
    _hand.Press(UIHUD::Find()->uiPayDay->btnOpen);
    _hand.Press(_hand.Await<UIPayDay>()->btnPay);
}

Ref<UIBuildingClick> Errands::OpenOptions(int slot) {
    // Each call of isOpen looks the options up afresh, so this holds what the latest check found.
    Ref<UIBuildingClick> options;
    const auto isOpen = [&] {
        options = FindOptions();
        return options && options->GetSlotIndex() == slot;
    };
    // Options already open for this slot are used as they are, without another tap.
    if (!isOpen()) {
        TapSlot(slot);
        _hand.Expect("the attraction's options", isOpen);
        _hand.Settle();
    }
    // They can vanish while the hand lets things settle, and the errand is then broken off with an
    // Interruption.
    if (!options) throw Interruption("the attraction's options did not stay");
    return options;
}

void Errands::PutOptionsAway() {
    // Taps the ground only if options are showing, so calling this twice does no more than calling
    // it once.
    if (FindOptions()) _hand.TapGround();
}
