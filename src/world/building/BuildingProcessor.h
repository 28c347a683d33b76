#pragma once

#include "framework/module/Processor.h"
#include "framework/timer/TimeCounter.h"

class UIBuildingHallClick;
struct MEvent_SceneOnClick;

/// Loads the attractions when the park has loaded, and answers taps on them and on the main hall.
class BuildingProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    static constexpr int kNoMask = -1;

    void LoadBuildings();
    void FinishLoading();
    void HandleTap(const MEvent_SceneOnClick& event);
    void HandleHallTap();
    void PlayHallClick();
    void PlayHallIdle();
    void ShowHallPopup();
    void AdoptHallPopup(Node& view);
    void RemoveHallPopup();

    Ref<UIBuildingHallClick> _uiHallPopup;
    int _loadBuildingMaskId = kNoMask;
    /// The real time of the last tap on the hall that counted, or -1.
    float _lastClickTime = -1;
    /// Runs for as long as the hall's tap clip.
    TimeCounter _playTimeCounter{0, {this, &BuildingProcessor::PlayHallIdle}};
};
