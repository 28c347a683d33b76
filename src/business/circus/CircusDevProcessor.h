#pragma once

#include "business/circus/CircusEvents.h"
#include "business/circus/UICircusDev.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

/// Runs the circus window, and the developments that raise the branches of the tree a level at a time.
class CircusDevProcessor : public Processor {
public:
    static constexpr const char* UI_DEV_PATH = "UI/circus/CircusMain/CircusMain";

protected:
    EventRoutes listenModuleEvents() override;

private:
    void OpenWindow(const MEvent_CircusUIDevOpen& event);
    void RefreshWindow();
    void RefreshDevTab();
    void StartDevelopment(const MEvent_CircusSendDevUp& event);
    void OfferFirstVideo(SceneAbstractData& scene, const std::string& devType, float costTime);
    void FinishDevelopment(const MEvent_CircusDevUp& event);
    void ReduceTime(const MEvent_CircusReduceDevUpTime& event);

    PopUpWindow<UICircusDev> _uiDev{UI_DEV_PATH};
};
