/*
 * Steps through a group of story lines on request and shows each in the talk window. Every path
 * goes through `ShowLine`, which ends the story once the index has passed the last line.
 */
#include "progression/story/StoryProcessor.h"

#include "shell/config/Translate.h"

namespace {

constexpr std::string_view kDefaultSpeaker = "tex";

}  // namespace

EventRoutes StoryProcessor::listenModuleEvents() {
    return {
        On(&StoryProcessor::StartStory),
        On<MEvent_StoryNext>(&StoryProcessor::ShowNextLine),
        On<MEvent_StorySkip>(&StoryProcessor::EndStory),
    };
}

void StoryProcessor::StartStory(const MEvent_StoryStart& event) {
    const auto& lines = StoryConfig::Instance().GetStoryGroup(event.storyID);
    // An unknown or empty group leaves a running story untouched.
    if (lines.empty()) return;
    // The span refers to the table's own lines, which must stay in place while the story runs.
    _storyList = lines;
    _storyIndex = 0;
    ShowLine();
}

void StoryProcessor::ShowNextLine() {
    ++_storyIndex;
    ShowLine();
}

void StoryProcessor::EndStory() {
    _storyList = {};
    _storyIndex = 0;
    _curCfg = nullptr;
    _uiTalk.Close();
}

void StoryProcessor::ShowLine() {
    // With two lines, index 2 ends the story. An ended story has no lines, so a late view is
    // closed here too.
    if (_storyIndex >= std::ssize(_storyList)) {
        EndStory();
        return;
    }
    _curCfg = &_storyList[_storyIndex];
    if (!_uiTalk) {
        // The story may have moved on, or ended, by the time the view arrives.
        _uiTalk.Open([this](UIStoryTalk&) { ShowLine(); });
        return;
    }
    _uiTalk->SetPos(_curCfg->headsite);
    _uiTalk->SetNPC(fmt::format(_NPC_IMAGE_PATH, _curCfg->guideImage.empty() ? kDefaultSpeaker : _curCfg->guideImage));
    _uiTalk->SetDialog(Tr(_curCfg->dialog));
}
