#pragma once

#include "engine/scene/Node.h"

class RecyclingList;
class Toggle;

/// The list of unclaimed achievements, and the switch for the HUD's strip.
class UITabCircusAchievement : public Component {
public:
    void RefreshUI();

    Ref<Toggle> toggleHUDShow;
    Ref<RecyclingList> scrollRect;
    /// Shown when every achievement has been claimed.
    Ref<Node> objEmpty;

protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    void OnToggleHUDShow(bool isOn);
};
