/*
 * Loads and removes the HUD on request, and refreshes it at most once per Update. Requests to
 * refresh raise flags, which Update takes and clears; creation, removal and a change of scene are
 * handled at once.
 */
#include "shell/hud/HUDProcessor.h"

#include <utility>

#include "business/parklevel/ParkLevelEvents.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementEvents.h"
#include "shell/hud/HUDEvents.h"
#include "shell/hud/UIHUD.h"
#include "shell/hud/UIHUDFever.h"
#include "shell/start/StartEvents.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "world/scene/SceneData.h"

EventRoutes HUDProcessor::listenModuleEvents() {
    return {
        On<MEvent_HUDCreate>(&HUDProcessor::CreateHUD),
        On<MEvent_HUDRefresh>([this] { _isHUDDirty = true; }),
        // For the padlocks.
        On<MEvent_ParkLevelUp>([this] { _isHUDDirty = true; }),
        On<MEvent_HUDRemove>(&HUDProcessor::RemoveHUD),
        On<MEvent_AchievementUpdate>(&HUDProcessor::MarkAchievementDirty),
        On<MEvent_StartEnterGameScene>(&HUDProcessor::FollowCurrentScene),
    };
}

void HUDProcessor::Update() {
    // Both flags are cleared even without a HUD. A request made then can be dropped, since a new
    // HUD refreshes itself in its Start.
    const bool isHUDDirty = std::exchange(_isHUDDirty, false);
    const bool isAchieveDirty = std::exchange(_isAchieveDirty, false);
    if (!_hud) return;
    if (isHUDDirty) {
        // A full refresh redraws the achievement too, so the second flag needs no work of its own
        // here.
        _hud->Refresh();
    } else if (isAchieveDirty) {
        _hud->RefreshAchievement();
    }
}

void HUDProcessor::CreateHUD() {
    RemoveHUD();
    CommonUI::LoadUI(UI_HUD_PATH, {this, &HUDProcessor::ShowHUD}, false, true);
}

void HUDProcessor::ShowHUD(Node& view) {
    // Two requests may have been loading at once.
    RemoveHUD();
    _hud = view.GetComponent<UIHUD>();
    LayerManager::uiContainer().AddMenu(view);
}

void HUDProcessor::RemoveHUD() {
    // `_hud` is emptied before the menu is removed, so a repeated call finds nothing to do.
    if (const Ref<UIHUD> hud = std::exchange(_hud, nullptr)) LayerManager::uiContainer().RemoveMenu(hud->GetNode());
}

void HUDProcessor::MarkAchievementDirty() {
    if (AchievementData::Instance().achieveShowInHUD) _isAchieveDirty = true;
}

void HUDProcessor::FollowCurrentScene() {
    // Without a HUD nothing is lost: the gauge takes the current scene in its own Start.
    if (_hud) _hud->uiFever->SetScene(SceneData::Current().sceneName);
}
