/*
 * Prepares the shared tables and game data for a test: UseFixtureTables has to come before
 * LoadTables if the fixtures are to be read, and StartNewGame loads the tables before it creates
 * new data.
 */
#include "support/GameData.h"

#include "dev/TemporaryFolder.h"
#include "shell/config/ConfigTables.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

void UseFixtureTables(const TemporaryFolder& assets) {
    using enum std::filesystem::copy_options;
    std::filesystem::copy(BIGTOP_FIXTURES "/config", assets.GetPath() / "config", recursive | overwrite_existing);
}

void LoadTables() {
    for (ConfigTable* table : GetConfigTables()) table->Init();
}

void StartNewGame() {
    LoadTables();
    SceneData::Instance().InitNew();
    PlayerData::Instance().InitNew();
}

SlotAbstractData& PlaceBuilding(int slotIndex, int buildingId) {
    // An index without a slot throws here, before anything has changed.
    SlotAbstractData& slot = SceneData::Current().slotDatas.at(slotIndex);
    slot.isLock = false;
    slot.buildingId = buildingId;
    // Without building data, only the slot itself changes.
    if (BuildingAbstractData* building = slot.GetBuildingData()) building->isUnlock = true;
    return slot;
}
