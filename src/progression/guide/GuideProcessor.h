#pragma once

#include <memory>
#include <vector>

#include "framework/dispatcher/EventDispatcher.h"
#include "framework/module/Processor.h"
#include "progression/guide/steps/BaseGuideStep.h"

class UIGuideMask;
class UIGuideTalk;

/// Runs the rows of the guide table one after another, and opens and closes the two views for them. Only the group is
/// saved, so a restart replays the group from its first row.
///
/// The views stand back for as long as any window is open that the step is not about, so they never cover one.
class GuideProcessor : public Processor {
public:
    /// Carries the events named in `GuideEvent`.
    static EventDispatcher& eventCenter();

    void HandleEnterGameLoading() { StartWhenReady(); }
    void HandleCircusIdleChecked();
    void HandleEvtTrigger(const AnyEvent& event);

    /// Null before the tutorial has started. After its end it is the last row.
    const GuideConfigData* GetCurrentCfg() const { return _curCfg; }

protected:
    EventRoutes listenModuleEvents() override;
    void LateUpdate() override;

private:
    static constexpr const char* UI_DIALOG_PATH = "UI/guide/GuideTalk";
    static constexpr const char* UI_GUIDE_MASK_PATH = "UI/guide/GuideUIMask";
    static constexpr const char* _NPC_IMAGE_PATH = "UI/Texture/{0}";

    template <EventStruct Event>
    EventRoute ToStep() {
        return On<Event>(&GuideProcessor::HandleEvtTrigger);
    }

    void StartWhenReady();
    void GoNext();
    void GoNextGroup();
    void GoOnFrom(const GuideConfigData& row);
    void BuildStep(const GuideConfigData* cfg);

    void OpenTalk();
    void RefreshTalk();
    void OpenMask();
    bool IsOtherWindowOpen() const;

    bool _isFirstCheckIdle = false;
    bool _isFirstCheckGuide = false;
    const GuideConfigData* _curCfg = nullptr;
    std::unique_ptr<BaseGuideStep> _curStep;
    /// A step is replaced from inside its own call, so it is kept until the frame ends.
    std::vector<std::unique_ptr<BaseGuideStep>> _endedSteps;
    Ref<UIGuideTalk> _uiTalk;
    Ref<UIGuideMask> _uiMask;
};
