#pragma once

#include <string>
#include <string_view>

#include "framework/module/Processor.h"
#include "world/satisfaction/FaceBubbles.h"

struct MEvent_SlotEarnTip;

/// Raises and lowers the satisfaction of every park, and shows the changes of the current one as faces.
class SceneSatisfactionProcessor : public Processor {
public:
    /// The template for a face that has one of its own. All share one, so this is always empty.
    static std::string GetBubblePath(std::string_view /*icon*/) { return {}; }

protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;
    /// Every frame, or a face would hang over a vanished visitor, or pass to the next one to get that body.
    void LateUpdate() override { _bubbles.HideFinished(); }

private:
    /// A wait of random length, which is drawn anew on the first poll after it has run out.
    class RandomInterval {
    public:
        bool Poll(float now, float minSeconds, float maxSeconds);

    private:
        /// Negative between two waits.
        float _start = -1;
        float _length = 0;
    };

    void ApplyOnlineRule();
    void ApplyFeverRule();
    void ApplySameBuildingRule();
    void ShowLeavingFaces();
    /// False when no leaving visitor was found to carry it.
    bool ShowOverLeavingVisitor(const std::string& icon);
    void HandleHallTap();
    void HandleTip(const MEvent_SlotEarnTip& event);
    void LeaveScene();

    bool _isEnterScene = false;
    /// The real time of the last tick.
    float _lastTime = -30;
    RandomInterval _online;
    RandomInterval _fever;
    RandomInterval _sameBuilding;
    RandomInterval _payDay;

    FaceBubbles _bubbles;
    bool _needShowAngry = false;
    bool _needShowHappy = false;
};
