/*
 * Takes an attraction type from the catalogue to its presentation. A purchase request is checked
 * against the scene and the order of the table, then paid for, and the payment's callback grants
 * the type. Granting closes the catalogue and sends an event that comes back to this class and
 * opens the unlock window. Unloading the scene closes both windows.
 */
#include "world/building/book/BuildingUIBookProcessor.h"

#include <algorithm>
#include <iterator>

#include "business/pay/PaymentUI.h"
#include "progression/achievement/AchievementChecker.h"
#include "shell/audio/SfxUtils.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/Translate.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

EventRoutes BuildingUIBookProcessor::listenModuleEvents() {
    return {
        On<MEvent_BuildingUIBookOpen>(&BuildingUIBookProcessor::OpenBook),
        On<MEvent_BuildingUIBookClose>([this] { _uiBook.Close(); }),
        On(&BuildingUIBookProcessor::BuyType),
        On(&BuildingUIBookProcessor::PresentType),
        On<MEvent_BuildingUnlockPopUpClose>([this] { _uiUnlock.Close(); }),
        On<MEvent_SceneUnload>([this] {
            _uiBook.Close();
            _uiUnlock.Close();
        }),
    };
}

void BuildingUIBookProcessor::OpenBook() {
    _uiBook.Open([](UIBuildingBook& view) {
        view.InitData();
        Dispatch(MEvent_BuildingUIBookOpened{});
    });
}

void BuildingUIBookProcessor::BuyType(const MEvent_BuildingUIBookUnlock& event) {
    const BuildingConfigData& cfg = *event.selectCfg;
    SceneAbstractData& scene = SceneData::Current();
    BuildingAbstractData* building = scene.GetBuildingData(cfg.index);
    const auto& rows = BuildingConfig::Instance().GetBuildingCfgs(scene.sceneName);
    const auto row = std::ranges::find(rows, cfg.index, &BuildingConfigData::index);
    // A type that the scene does not know, has unlocked already or does not list is ignored
    // without a message.
    if (!building || building->isUnlock || row == rows.end()) return;

    // Searches backwards from the row before the wanted one, so the nearest locked type is named.
    // With A unlocked and B and C locked, asking for D names C.
    const auto missing = std::find_if(std::make_reverse_iterator(row), rows.rend(), [&scene](const auto& earlier) {
        return !scene.GetBuildingData(earlier.index)->isUnlock;
    });
    // Reaching rend() means that nothing earlier is locked, which also holds for the first row.
    if (missing != rows.rend()) return CommonUI::ShowAlert(Tr("提示"), Tr("需要先开发{0}", Tr(missing->buildingName)));

    // The building and its row are kept by address until the payment is through, so both must
    // outlive it.
    PaymentUI::PayMoneyWihoutComfirm(cfg.unlockCost, {this, [this, building, &cfg] { GrantType(*building, cfg); }});
}

void BuildingUIBookProcessor::GrantType(BuildingAbstractData& building, const BuildingConfigData& cfg) {
    // Set first, so that the achievement check and the refreshed catalogue count the new type.
    building.isUnlock = true;
    AchievementChecker::CheckHandleTrigger({AchievementType::BuildingUnlock}, {.sceneName = cfg.map});
    if (_uiBook) _uiBook->RefreshUI();
    _uiBook.Close();
    Dispatch(MEvent_BuildingUIBookUnlockOver{.selectCfg = &cfg});
    // Arrives at PresentType, after the catalogue has been told to close.
    Dispatch(MEvent_BuildingUnlockPopUp{.cfg = &cfg});
}

void BuildingUIBookProcessor::PresentType(const MEvent_BuildingUnlockPopUp& event) {
    // Copies the pointer out of the event, which need not exist any more when the view is ready.
    _uiUnlock.Open([cfg = event.cfg](UIBuildingUnlock& view) {
        SfxUtils::Play("sfx_buildingOpen");
        view.InitData(cfg);
    });
}
