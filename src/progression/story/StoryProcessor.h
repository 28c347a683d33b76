#pragma once

#include <span>

#include "framework/module/Processor.h"
#include "progression/story/StoryEvents.h"
#include "progression/story/UIStoryTalk.h"
#include "shell/config/StoryConfig.h"
#include "shell/ui/PopUpWindow.h"

/// Plays a group of the story table, a line at a time.
class StoryProcessor : public Processor {
public:
    static constexpr const char* UI_DIALOG_PATH = "UI/story/StoryTalk";

protected:
    EventRoutes listenModuleEvents() override;

private:
    static constexpr const char* _NPC_IMAGE_PATH = "UI/Texture/{0}";

    void StartStory(const MEvent_StoryStart& event);
    void ShowNextLine();
    void EndStory();
    /// Shows the current line, opening the talk if need be. With no such line, the story is over.
    void ShowLine();

    PopUpWindow<UIStoryTalk> _uiTalk{UI_DIALOG_PATH};
    /// Empty while no story runs.
    std::span<const StoryConfigData> _storyList;
    int _storyIndex = 0;
    const StoryConfigData* _curCfg = nullptr;
};
