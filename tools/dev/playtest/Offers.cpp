/*
 * Works out from the park's data and the config tables what money can buy at this moment, and
 * finds what can be claimed or started for free. Each helper appends its kind of offer to one
 * list, leaving out what is locked, finished or already running, but not what is too dear. Planner
 * weighs that list, Player uses the claim and fever checks, and Timeline asks whether there was
 * anything to do at all. The park is only read, so the results hold until its state changes.
 */
#include "dev/playtest/Offers.h"

#include <algorithm>
#include <set>

#include "business/circus/CircusUtils.h"
#include "business/circus/FeverData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/UnlockConfig.h"
#include "shell/hud/UIHUD.h"
#include "shell/hud/UIHUDAchievement.h"
#include "shell/ui/LayerManager.h"
#include "world/building/BuildingSlotProcessor.h"
#include "world/building/upgrade/LevelLadder.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/interact/wishpool/UIWishPoolFloat.h"
#include "world/scene/SceneData.h"

namespace {

// Offers just the first type in table order that is still locked, and nothing once none is left.
void AddNextType(SceneAbstractData& park, std::vector<Offer>& offers) {
    for (const BuildingConfigData& row : BuildingConfig::Instance().GetBuildingCfgs(park.sceneName)) {
        if (park.GetBuildingData(row.index)->isUnlock) continue;
        return offers.push_back({.kind = Offer::Kind::Type, .cost = row.unlockCost, .subject = row.index});
    }
}

void AddNextSlots(const SceneAbstractData& park, std::vector<Offer>& offers) {
    std::set<std::string> sizes;
    for (const SlotAbstractData& slot : park.slotDatas) {
        // The lock test comes first, so that an open slot does not use up its size. Of locked
        // slots sized A, A and B, the first and the third are offered.
        if (!slot.isLock || !sizes.insert(slot.GetSize()).second) continue;
        const double cost = BuildingSlotProcessor::GetUnlockCost(slot);
        offers.push_back({.kind = Offer::Kind::Slot, .cost = cost, .slot = slot.index});
    }
}

void AddFee(const SceneAbstractData& park, std::vector<Offer>& offers) {
    // Timeline takes a nextMatchTime of -1 to mean that the last contest is won, so no fee is due.
    if (!park.isUnlockFunc(UnlockConfig::FUNC_MATCH) || park.nextMatchTime == -1 || park.matchStatus == 1) return;
    const double fee = MatchConfig::Instance().matchList.at(park.matchIndex).requirement;
    offers.push_back({.kind = Offer::Kind::Fee, .cost = fee});
}

void AddUpgrades(const SceneAbstractData& park, std::vector<Offer>& offers) {
    // Goes by slot, so a type that stands on two slots is listed twice, with the same cost and
    // subject.
    for (const SlotAbstractData& slot : park.slotDatas) {
        const BuildingAbstractData* type = slot.GetBuildingData();
        if (!type) continue;
        if (const LevelLadder ladder(type->index, type->level); !ladder.IsAtTop()) {
            // The price of a single level. Planner::ExtendLevels may raise both the cost and the
            // number of levels later.
            offers.push_back({Offer::Kind::Level, ladder.GetCost(type->level + 1), type->index, slot.index});
        }
        const BuildingStarConfigData* star = StarResearch::GetNextStar(*type);
        if (star && park.isUnlockFunc(UnlockConfig::FUNC_STAR_UP) && !StarResearch::IsRunning(*type)) {
            offers.push_back({Offer::Kind::Star, star->cost, type->index, slot.index});
        }
    }
}

void AddDevelopments(const SceneAbstractData& park, std::vector<Offer>& offers) {
    if (!park.isUnlockFunc(UnlockConfig::FUNC_DEV)) return;
    for (const auto& [branch, level] : park.devLevels) {
        const auto& rows = DevConfig::Instance().GetCfgList(branch);
        // A row holds the price of leaving its level, so the last row has nothing to sell. With 5
        // rows, level 3 is offered at the cost in rows[3], and level 4 is skipped.
        if (level + 1 >= std::ssize(rows) || park.devUpTime.at(branch) != SceneAbstractData::kNotRunning) continue;
        offers.push_back({.kind = Offer::Kind::Development, .cost = rows[level].cost, .branch = branch});
    }
}

void AddCampaigns(const SceneAbstractData& park, std::vector<Offer>& offers) {
    const auto isRunning = [](const auto& campaign) { return campaign.second != SceneAbstractData::kNotRunning; };
    // One running campaign holds back the whole list, not just its own row.
    if (!park.isUnlockFunc(UnlockConfig::FUNC_PUBLIC) || std::ranges::any_of(park.publicMap, isRunning)) return;
    const double income = CircusUtils::GetMinIncome(&park);
    for (int position = 0; const DevPublicConfigData& row : DevPublicConfig::Instance().publicList) {
        // Prices grow with the park: a row cost of 3 at an income of 200 makes 600. The subject is
        // the position in publicList, which Planner uses to look the row up again.
        offers.push_back({.kind = Offer::Kind::Campaign, .cost = row.cost * income, .subject = position++});
    }
}

}  // namespace

// The order matters to Planner::FindGoal: the type must come before the slots, since a slot
// replaces it as the goal only when an attraction needs that slot, while a type does not replace a
// slot.
std::vector<Offer> ListOffers(SceneAbstractData& park) {
    std::vector<Offer> offers;
    AddNextType(park, offers);
    AddNextSlots(park, offers);
    AddFee(park, offers);
    AddUpgrades(park, offers);
    AddDevelopments(park, offers);
    AddCampaigns(park, offers);
    return offers;
}

Ref<Button> FindAchievementToClaim() {
    // Asked first, so the HUD is looked up only when there is a reward. It must be on screen by
    // then, which Player::Begin waits for.
    if (!AchievementManager::Instance().GetTopAchievementHasReward()) return nullptr;
    const Ref<Button> button = UIHUD::Find()->objAchievement->GetComponent<UIHUDAchievement>()->btnGetAchieve;
    return button->IsRunning() ? button : nullptr;
}

Ref<Button> FindWishToClaim() {
    const auto bubble = LayerManager::uiContainer().GetWorldLayer().GetComponentInDirectChildren<UIWishPoolFloat>();
    return bubble ? bubble->btnClick : nullptr;
}

bool CanStartFever(const SceneAbstractData& park) {
    // The normal level is enough here, though Player::StartFever may hold out for the double one.
    return FeverData::Instance().GetFeverValue(park.sceneName) >= FeverData::GetNormalFeverValue(park.sceneName);
}

bool HasAnythingToBuyStartOrClaim(SceneAbstractData& park) {
    // A price equal to the cash counts as affordable, as it does in Planner::ChoosePurchase.
    const auto isAffordable = [&](const Offer& offer) { return offer.cost <= park.cash(); };
    // A matchReward other than -1 is a prize still to be collected. The full list of offers is
    // built only when the quicker checks find nothing.
    return park.matchReward != -1 || CanStartFever(park) || FindAchievementToClaim() || FindWishToClaim() ||
           std::ranges::any_of(ListOffers(park), isAffordable);
}
