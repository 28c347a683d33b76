/*
 * Declares the module that drives the match calendar from routed events and `Update`, and that
 * owns the two pop-up windows it opens. The fee window reports back through events, while the
 * reward window hands over its match through callbacks, which is why `CollectReward` takes a
 * match.
 */
#pragma once

#include "business/date/DateEvents.h"
#include "business/date/UIPayDay.h"
#include "business/date/UIPayDayReward.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

/// Advances the play clock and runs the ladder of matches: fees, postponements, wins and their rewards.
class DateProcessor : public Processor {
public:
    static constexpr const char* UI_PAY_DAY_PATH = "UI/match/MatchMain";
    static constexpr const char* UI_PAY_REWARD_PATH = "UI/match/MatchReward";

protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;

private:
    // Must stay below the 30 seconds by which `_lastTime` starts in the past, or the first tick
    // would have to wait.
    static constexpr float kTickSeconds = 10;
    static constexpr int kPostponedDays = 10;

    void EnterScene();
    void ScheduleOnUnlock();
    void CheckMatch();

    void PayFee();
    void ShowFeePayment(double fee);
    void OfferPostponement();
    void Postpone();
    void RefreshPayDay();

    void OpenReward(const MEvent_DateUIMatchRewardOpen& event);
    void CollectReward(const MatchConfigData& match);

    PopUpWindow<UIPayDay> _uiPayDay{UI_PAY_DAY_PATH};
    PopUpWindow<UIPayDayReward> _uiReward{UI_PAY_REWARD_PATH};
    bool _isEnterGame = false;
    bool _isFuncUnlock = false;
    /// The first tick comes at once.
    float _lastTime = -30;
};
