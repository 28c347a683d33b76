#pragma once

#include "framework/module/Processor.h"

class UIHUD;

/// Creates the HUD, and folds all of a frame's requests to refresh it into one.
class HUDProcessor : public Processor {
public:
    static constexpr const char* UI_HUD_PATH = "UI/HUD/ui_HUD";

protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;

private:
    void CreateHUD();
    void ShowHUD(Node& view);
    void RemoveHUD();
    void MarkAchievementDirty();
    void FollowCurrentScene();

    Ref<UIHUD> _hud;
    bool _isHUDDirty = false;
    bool _isAchieveDirty = false;
};
