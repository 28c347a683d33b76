#include "world/scene/SceneProcessor.h"

#include "engine/core/Log.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveRecords.h"
#include "world/scene/SceneData.h"

EventRoutes SceneProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveIsRead>(&SceneProcessor::ReadRecord),
        On<MEvent_GameSaveFlushImmediately>(&SceneProcessor::WriteRecord),
    };
}

void SceneProcessor::ReadRecord() {
    SceneData& scenes = SceneData::Instance();
    if (auto saved = ReadSaveRecord<SceneSaveData>(SCENE_SAVE_KEY)) {
        scenes.saveData = std::move(*saved);
        scenes.Init();
        Log::Info("Scene save read!");
    } else {
        scenes.InitNew();
        WriteRecord();
        Log::Info("Scene save created!");
    }
}

void SceneProcessor::WriteRecord() {
    SceneData& scenes = SceneData::Instance();
    scenes.Flush();
    WriteSaveRecord(SCENE_SAVE_KEY, scenes.saveData);
}
