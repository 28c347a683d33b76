#pragma once

#include "engine/scene/Node.h"
#include "framework/timer/TimeCounter.h"

class BuildingAbstractData;

/// A badge on a button, which shows while the upgrade behind the button can be bought.
class UIBuildingHint : public Component {
public:
    /// Null hides the badge.
    void SetBuildingData(const BuildingAbstractData* buildingData);
    /// Shows or hides the badge now.
    void CheckLevelUp();
    /// Starts the periodic check, unless it runs.
    void CheckCreateTc();

protected:
    void Start() override { CheckCreateTc(); }
    virtual bool CanBuy(const BuildingAbstractData& building, double money) const = 0;

    Ref<Node> _badge;

private:
    static constexpr float kCheckMilliseconds = 2000;

    const BuildingAbstractData* _buildingData = nullptr;
    TimeCounter _tcChecker{kCheckMilliseconds, {this, &UIBuildingHint::CheckLevelUp}};
};

class UIBuildingHintLevelUp : public UIBuildingHint {
protected:
    void Bind(Fields& fields) override;
    bool CanBuy(const BuildingAbstractData& building, double money) const override;
};

class UIBuildingHintStarUp : public UIBuildingHint {
protected:
    void Bind(Fields& fields) override;
    bool CanBuy(const BuildingAbstractData& building, double money) const override;
};
