/*
 * Starts the game from a described state instead of from the save alone. Parse turns a line of
 * words into a ParkSetup, and the EnterPark that takes one writes it into the scene and player
 * records as the save events arrive during loading. It leaves the driving to the plain EnterPark,
 * which taps the start page and waits until the loading cover is gone.
 */
#include "dev/ParkSetup.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "dev/Driver.h"
#include "engine/assets/Values.h"
#include "framework/json/NumberText.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GuideConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveEvents.h"
#include "shell/start/StartEvents.h"
#include "world/scene/SceneData.h"

namespace {

void Place(const ParkSetup::Attraction& attraction) {
    SlotAbstractData* slot = SceneData::Current().GetSlot(attraction.slot);
    if (!slot) throw std::invalid_argument(fmt::format("there is no slot {}", attraction.slot));
    slot->isLock = false;
    slot->buildingId = attraction.id;
    if (!slot->HasBuilding()) return;

    // The record is reached through the slot, so buildingId has to be set before this call.
    BuildingAbstractData* building = slot->GetBuildingData();
    if (!building) throw std::invalid_argument(fmt::format("there is no attraction {}", attraction.id));
    building->isUnlock = true;
    building->level = attraction.level;
    building->star = attraction.star;
}

void Apply(const ParkSetup& setup) {
    SceneAbstractData& scene = SceneData::Current();
    PlayerData& player = PlayerData::Instance();
    std::ranges::for_each(setup.attractions, Place);
    scene.SetCash(setup.cash.value_or(scene.cash()));
    scene.level = setup.level.value_or(scene.level);
    player.gold = setup.gold.value_or(player.gold);
    // A finished tutorial rests in its last group.
    if (!setup.tutorial) {
        player.guide = std::ranges::max(GuideConfig::Instance().GetRecords(), {}, &GuideConfigData::group).group;
    }
    // Runs last, so that it can override what was set above.
    if (setup.adjust) setup.adjust();
}

}  // namespace

ParkSetup ParkSetup::Parse(std::string_view text) {
    ParkSetup setup;
    for (const std::string_view word : SplitList(text, ' ')) {
        const std::string_view name = word.substr(0, word.find('='));
        // A word without "=", such as "tutorial", is all name. The min then starts the value at 8,
        // the word's end, and not at 9, where substr would throw.
        const std::string_view value = word.substr(std::min(name.size() + 1, word.size()));
        if (name == "tutorial") {
            setup.tutorial = true;
        } else if (name == "cash") {
            setup.cash = ParseNumber<double>(value);
        } else if (name == "gold") {
            setup.gold = ParseNumber<int64_t>(value);
        } else if (name == "level") {
            setup.level = ParseNumber<int>(value);
        } else if (name == "satisfaction") {
            setup.satisfaction = ParseNumber<int>(value);
        } else {
            std::vector<int> numbers;
            ParseValue(value, numbers);
            // "0=100001" becomes 100001, 0, 0: a level or stars left out count as 0, and numbers
            // past the third are dropped.
            numbers.resize(3);
            setup.attractions.push_back({ParseNumber<int>(name), numbers[0], numbers[1], numbers[2]});
        }
    }
    return setup;
}

void EnterPark(Driver& game) {
    Object listener;
    bool isUncovered = false;
    game.Until("UIStartPage");
    // Added before the tap, so that the event cannot pass unheard. The |= keeps the flag set when
    // other events follow.
    ModuleEventManager::Instance().ReceiveHandler.Add(
        &listener, [&](const AnyEvent& event) { isUncovered |= event.Is<MEvent_StartLoadingCloseOver>(); });
    game.Tap("UIStartPage");
    game.Until("the park", [&] { return isUncovered; });
}

void EnterPark(Driver& game, const ParkSetup& setup) {
    Object listener;
    // Has to be in place before the drive below, during which the save is read.
    ModuleEventManager::Instance().ReceiveHandler.Add(&listener, [&](const AnyEvent& event) {
        if (event.Is<MEvent_SaveIsRead>()) Apply(setup);
        // Later than the rest, because a new game counts as a long absence, which costs satisfaction.
        if (event.Is<MEvent_SaveInitCompleted>() && setup.satisfaction) {
            SceneData::Current().satisfaction = *setup.satisfaction;
        }
    });
    EnterPark(game);
}
