#pragma once

#include <cstdint>
#include <string>

#include "business/circus/CircusEvents.h"
#include "engine/scene/Component.h"

class Button;
class Text;

/// Offers the money earned while the player was away: as it is, doubled for a video or tripled for diamonds.
class UICircusIdle : public Component {
public:
    static std::string FormatTime(int64_t seconds);

    void SetData(int64_t secondsAway, double money);
    /// From the button of that choice to the HUD, if there is one.
    void FlyCoins(IdleGetRewardType choice, double paid) const;

    /// Collects the money as it is.
    Ref<Button> btnClose;
    Ref<Button> btnGold;
    Ref<Button> btnAD;
    Ref<Text> textReward;
    Ref<Text> textRemainTime;
    Ref<Text> textGoldCost;
    Ref<Text> textIdleMaxHours;
    Ref<Text> textOwnGold;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Button& GetButton(IdleGetRewardType choice) const;
};
