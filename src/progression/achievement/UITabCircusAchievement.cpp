/*
 * Fills the achievement list and ties the HUD switch to the stored flag. A refresh has the manager
 * prepare and sort its records, then gives the recycling list references to them; a change of the
 * switch writes the flag first and then dispatches the HUD's refresh.
 */
#include "progression/achievement/UITabCircusAchievement.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/hud/HUDEvents.h"
#include "shell/ui/widgets/LoopScroll.h"

template class ComponentType<UITabCircusAchievement>;

void UITabCircusAchievement::Bind(Fields& fields) {
    BIND_FIELDS(fields, toggleHUDShow, scrollRect, objEmpty);
}

void UITabCircusAchievement::Start() {
    toggleHUDShow->onValueChanged.Add(this, &UITabCircusAchievement::OnToggleHUDShow);
}

void UITabCircusAchievement::RefreshUI() {
    toggleHUDShow->SetOn(AchievementData::Instance().achieveShowInHUD);

    AchievementManager& manager = AchievementManager::Instance();
    manager.ForceInitAll();
    // The references below are taken in the manager's order, so the sort has to come before the
    // loop.
    manager.SortShowDatas();
    std::vector<Ref<AchievementShowData>> records;
    for (const auto& record : manager.achieveDatas) records.emplace_back(record.get());

    // This and the count read the vector before it is moved into the data source.
    objEmpty->SetActive(records.empty());
    scrollRect->totalCount = static_cast<int>(records.size());
    scrollRect->dataSource = std::make_shared<LoopScrollNoNegaDataSource<Ref<AchievementShowData>>>(std::move(records));
    scrollRect->RefillCells();
}

void UITabCircusAchievement::OnToggleHUDShow(bool isOn) {
    AchievementData::Instance().achieveShowInHUD = isOn;
    Dispatch(MEvent_HUDRefresh{});
}
