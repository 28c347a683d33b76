/*
 * Declares the event-driven side of the achievements: outside code finds no handler here to call,
 * since everything declared but the path is protected or private, and the window is reached
 * through a pop-up holder built on that path.
 */
#pragma once

#include "framework/module/Processor.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/achievement/UIAchievement.h"
#include "shell/ui/PopUpWindow.h"

/// Keeps the record of claimed achievements, pays claims and runs the achievement window.
class AchievementProcessor : public Processor {
public:
    static constexpr const char* UI_ACHIEVEMENT_PATH = "UI/achievement/UIAchievement";

protected:
    EventRoutes listenModuleEvents() override;

private:
    void ReadRecord();
    void WriteRecord();
    void EnterScene();
    void Claim(const MEvent_AchievementGet& event);
    void SwitchLanguage();
    void CloseWindow();
    void RefreshWindow();

    PopUpWindow<UIAchievement> _uiAchievement{UI_ACHIEVEMENT_PATH};
};
