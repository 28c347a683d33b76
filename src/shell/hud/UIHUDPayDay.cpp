#include "shell/hud/UIHUDPayDay.h"

#include "business/date/DateEvents.h"
#include "business/date/DateUtils.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIHUDPayDay>;

void UIHUDPayDay::Refresh() {
    _shown = Standing::OfCurrentScene();
    objReward->SetActive(_shown.hasReward);
    textContent->SetText(_shown.Describe());
}

void UIHUDPayDay::Bind(Fields& fields) {
    BIND_FIELDS(fields, textContent, btnOpen, objReward);
}

void UIHUDPayDay::Start() {
    btnOpen->onClick.Add(this, [] { Open(); });
}

void UIHUDPayDay::Update() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    if (now - _lastOnlineTime <= _CHECK_ONLINE_INTERVAL) return;
    _lastOnlineTime = now;
    if (Standing::OfCurrentScene() != _shown) Refresh();
}

void UIHUDPayDay::Open() {
    const Standing standing = Standing::OfCurrentScene();
    if (standing.hasReward) {
        const auto& matches = MatchConfig::Instance().matchList;
        const auto row = static_cast<size_t>(SceneData::Current().matchReward);
        if (row < matches.size()) Dispatch(MEvent_DateUIMatchRewardOpen{.cfg = &matches[row]});
    } else if (standing.hasMatchAhead) {
        Dispatch(MEvent_DateUIPayDayOpen{});
    }
}

UIHUDPayDay::Standing UIHUDPayDay::Standing::OfCurrentScene() {
    const SceneAbstractData& scene = SceneData::Current();
    return {.hasMatchAhead = scene.nextMatchTime != -1,
            .isPaid = scene.matchStatus == 1,
            .hasReward = scene.matchReward != -1,
            .daysLeft = DateUtils::GetLastDate()};
}

std::string UIHUDPayDay::Standing::Describe() const {
    if (!hasMatchAhead) return Tr("你是冠军!");
    if (isPaid) return daysLeft > 0 ? Tr("等待下次大赛") + "\n" + Tr("({0}天后)", daysLeft) : Tr("等待下次大赛");
    return daysLeft >= 0 ? Tr("{0}天后评选", daysLeft) : fmt::format("<color=#ff0000>{}</color>", Tr("报名费尚未缴纳"));
}
