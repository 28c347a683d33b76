/*
 * Restarts the application and rebuilds just what the save needs: layers, tables, then the save
 * and player modules. The init event comes last, when both modules are there to handle it.
 */
#include "support/SaveTest.h"

#include "framework/module/ModuleInStage.h"
#include "shell/player/PlayerModule.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveModule.h"
#include "support/GameData.h"

void SaveTest::Launch() {
    UseFixtureTables(assets);
    Restart();
    MakeLayers();
    LoadTables();
    ModuleInStage::Instance().AddModule<SaveModule>();
    ModuleInStage::Instance().AddModule<PlayerModule>();
    // Gives the new modules one frame in which no time passes.
    Step(0);
    Dispatch(MEvent_SaveInit{});
}

void SaveTest::WriteSave(std::string_view key, std::string_view record) const {
    SaveFile().Write({.records = {{std::string(key), std::string(record)}}, .number = 1});
}
