/*
 * Fills the level-up pop-up with a cell for each function to show and a centred row of stars.
 * Closing it dispatches the event on which `AchievementParkProcessor` brings up the next waiting
 * level.
 */
#include "business/parklevel/UIParkLevelUp.h"

#include "business/cash/CashManager.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "business/parklevel/UIParkUnlockCell.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/Translate.h"
#include "shell/config/UnlockConfig.h"
#include "shell/ui/InstantiateView.h"
#include "world/scene/SceneAbstractData.h"

template class ComponentType<UIParkLevelUp>;

void UIParkLevelUp::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, transStars, textUnlock, transGrid);
}

void UIParkLevelUp::SetData(const SceneAbstractData& scene, int level) {
    textUnlock->SetText(Tr("当前乐园等级:") + std::to_string(level));
    // Level 1 is row 0. A level outside the table gets no cells, but its text and stars still
    // appear.
    if (const auto* row = ElementAt(ParkLevelConfig::Instance().GetSceneCfgs(scene.sceneName), level - 1)) {
        CreateCells(*row);
    }
    CreateStars(level);
}

// Adds to the grid without emptying it, so a second `SetData` on the same window would double the
// cells.
void UIParkLevelUp::CreateCells(const ParkLevelConfigData& row) {
    for (const std::string& funcIndex : row.unlockFuncs) {
        const UnlockConfigData* function = UnlockConfig::Instance().GetCfg(funcIndex);
        // Skips ids without a config row, and cash functions while cash is disabled.
        if (!function || (function->isCash == 1 && !CashManager::GetCashEnable())) continue;
        InstantiateView<UIParkUnlockCell>(CELL_PATH_CONST, transGrid)->SetData(*function);
    }
}

void UIParkLevelUp::CreateStars(int level) {
    for (int i = 0; i < level; ++i) {
        const Ref<Node> star = Node::Create("star", transStars);
        const Ref<Image> image = star->AddComponent<Image>();
        image->SetSprite(STAR_PATH_CONST);
        image->SetNativeSize();
        // Centres the row on its parent: 3 stars stand at -85, 0 and 85, and 2 stars at -42.5 and
        // 42.5.
        star->SetAnchoredPosition({INTERVAL_STAR * static_cast<float>(2 * i - (level - 1)) / 2, 0});
    }
}

void UIParkLevelUp::OnClosed() {
    Dispatch(MEvent_ParkLevelUpClose{});
}
