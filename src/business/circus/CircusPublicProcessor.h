#pragma once

#include "business/circus/CircusEvents.h"
#include "business/circus/UICircusPublic.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

struct DevPublicConfigData;

/// Runs the publicity window and the campaigns, of which one at a time is in effect.
class CircusPublicProcessor : public Processor {
public:
    static constexpr const char* UI_PUBLIC_PATH = "UI/circus/CircusMain/CircusPublic";

protected:
    EventRoutes listenModuleEvents() override;

private:
    void OpenWindow();
    void CloseWindow();
    void OfferCampaign(const MEvent_CircusSendPublic& event);
    void StartAfterVideo(const DevPublicConfigData& row, SceneAbstractData& scene);
    void StartCampaign(const DevPublicConfigData& row, SceneAbstractData& scene, bool isDouble);

    PopUpWindow<UICircusPublic> _uiPublic{UI_PUBLIC_PATH};
    /// Numbers the player's choices. A skipped video's reward stays queued, and must not overrule a later choice.
    int _latestChoice = 0;
};
