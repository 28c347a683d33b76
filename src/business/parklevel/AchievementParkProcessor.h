#pragma once

#include <vector>

#include "business/parklevel/UIParkLevelUp.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

class Template;

/// Starts the ladder of park levels, announces each new level and keeps the stars on the main hall up to date.
class AchievementParkProcessor : public Processor {
public:
    static constexpr const char* UI_LEVELUP_PATH = "UI/circus/ParkLevel/UICircusLevelUp";
    static constexpr const char* MODEL_BUILDING_STAR_PATH = "Scene/city_a/building/Star/00_star_{0}";

protected:
    EventRoutes listenModuleEvents() override;

private:
    void RebuildUnlockFuncs();
    void EnterScene();
    void ShowLevelUp();
    void CloseLevelUp();
    void Announce(int level);
    void SwitchLanguage();
    void RefreshStarModel();
    void PlaceStarModel(const Template& model, int level);

    PopUpWindow<UIParkLevelUp> _uiLevelUp{UI_LEVELUP_PATH};
    /// Reached while the pop-up of an earlier level was up, oldest first.
    std::vector<int> _unannouncedLevels;
    Ref<Node> _goStar;
};
