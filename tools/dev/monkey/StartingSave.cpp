/*
 * Makes a save that looks like a game partly or nearly played through. WriteStartingSave starts
 * the game, enters the park with Progress::Apply as the adjustment, and quits again. Progress
 * draws a separate share of each config table within its two bounds, so levels, stars and money
 * vary independently.
 */
#include "dev/monkey/StartingSave.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "business/cash/CashManager.h"
#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "dev/monkey/Dice.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

namespace {

/// How far a game has come. Everything is measured against the tables, so a change of balance changes nothing here.
class Progress {
public:
    /// Each thing is at a random share of its table, between these two.
    Progress(float least, float most, Dice& dice) : _least(least), _most(most), _dice(dice) {}

    void Apply() {
        SceneAbstractData& park = SceneData::Current();
        const auto& types = BuildingConfig::Instance().GetBuildingCfgs(park.sceneName);
        // Decides how many types are unlocked, and also the scale of the cash further down.
        const int newest = ChooseRow(types);
        for (int type = 0; type <= newest; ++type) Build(park, types[type]);
        for (auto& [branch, level] : park.devLevels) level = ChooseRow(DevConfig::Instance().GetCfgList(branch));
        park.level = ChooseRow(ParkLevelConfig::Instance().GetSceneCfgs(park.sceneName));

        // Up to 10^2.4, about 250 times the newest type's unlock cost, for a middle save, and up
        // to 10,000 times for a late one.
        park.SetCash(types[newest].unlockCost * std::pow(10, _dice.Range(0.0f, 4 * _most)));
        PlayerData& player = PlayerData::Instance();
        // At least 10, and up to about 1,000 for a middle save or 100,000 for a late one.
        player.gold = static_cast<int64_t>(std::pow(10, _dice.Range(1.0f, 5 * _most)));
        if (CashManager::GetCashEnable())
            player.realCash = static_cast<int>(CashManager::cashLvToCash.back() * GetShare());
    }

private:
    float GetShare() { return _dice.Range(_least, _most); }

    template <typename Rows>
    int ChooseRow(const Rows& rows) {
        // Gives an index, so the last row of 11 is 10, and a share of 0.6 picks row 6. The lower
        // bound keeps an empty table from giving -1.
        return std::max(0, static_cast<int>(std::lround(GetShare() * (std::ssize(rows) - 1))));
    }

    /// Unlocks the type, and puts it on the first free slot of its size, if there is one.
    void Build(SceneAbstractData& park, const BuildingConfigData& type) {
        BuildingAbstractData& building = *park.GetBuildingData(type.index);
        building.isUnlock = true;
        building.level = ChooseRow(BuildingLevelConfig::Instance().GetBuildingCfgs(type.index));
        building.star = ChooseRow(BuildingStarConfig::Instance().GetBuildingCfgs(type.index));
        // The slot's lock is not looked at, since it is opened below. Without a fitting slot the
        // type stays unlocked but unplaced.
        const auto slot = std::ranges::find_if(park.slotDatas, [&](const SlotAbstractData& each) {
            return !each.HasBuilding() && each.GetSize() == type.size;
        });
        if (slot == park.slotDatas.end()) return;
        slot->isLock = false;
        slot->buildingId = type.index;
    }

    float _least;
    float _most;
    Dice& _dice;
};

}  // namespace

StartingSave ParseStartingSave(std::string_view name) {
    if (name == "new") return StartingSave::New;
    if (name == "middle") return StartingSave::Middle;
    if (name == "late") return StartingSave::Late;
    throw std::invalid_argument(fmt::format("\"{}\" is not new, middle or late", name));
}

void WriteStartingSave(Driver& game, StartingSave kind, Dice& dice) {
    // Returns before the game is started, so nothing is written.
    if (kind == StartingSave::New) return;
    Progress progress = kind == StartingSave::Middle ? Progress(0.1f, 0.6f, dice) : Progress(0.8f, 1, dice);
    game.Start();
    // Apply works on the current park, so it has to run from inside the entry and not before it.
    EnterPark(game, {.adjust = [&] { progress.Apply(); }});
    game.Quit();
}
