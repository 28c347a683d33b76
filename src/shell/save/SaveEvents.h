#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/module/ModuleEvent.h"

/// Asks to read the save file or to start a new game.
struct MEvent_SaveInit : ModuleEvent {};

/// The save is in memory, read or new: each owner reads or creates its record.
struct MEvent_SaveIsRead : ModuleEvent {};

/// The save is ready: load the park scene and restore timed tasks.
struct MEvent_SaveInitCompleted : ModuleEvent {};

/// Marks the records as changed. `MEvent_GameSave` always follows.
struct MEvent_GameSaveFlush : ModuleEvent {};

/// Marks the save file as out of date. It is written at most every 30 seconds.
struct MEvent_GameSave : ModuleEvent {};

/// Asks every owner to put its record into the save now.
struct MEvent_GameSaveFlushImmediately : ModuleEvent {};

/// Asks to write the save file now, on the main thread.
struct MEvent_GameSaveImmediately : ModuleEvent {
    std::map<std::string, std::any> saveData;
};

/// A new calendar day began.
struct MEvent_DayIsPass : ModuleEvent {};
