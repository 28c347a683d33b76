#include "business/cash/UICashExchange.h"

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "business/cash/UICashExchangeCoinCell.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/CashExchangeConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/InstantiateView.h"
#include "world/scene/SceneData.h"

template class ComponentType<UICashExchange>;

void UICashExchange::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, transCoin, textMoney, textCash);
}

void UICashExchange::Update() {
    const SceneAbstractData* scene = SceneData::Instance().GetCurrentScene();
    if (scene && (scene->cash() != _lastCash || PlayerData::Instance().realCash != _lastRealCash)) RefreshHeader();
}

void UICashExchange::RefreshUI() {
    if (_exchangeCellList.empty()) {
        for (const CashExchangeConfigData& row : CashExchangeConfig::Instance().cfgList) {
            const auto cell = InstantiateView<UICashExchangeCoinCell>(UICashExchangeCoinCell::LOAD_PATH, transCoin);
            cell->SetData(row);
            _exchangeCellList.push_back(cell);
        }
    }
    for (const auto& cell : _exchangeCellList) cell->RefreshUI();
    RefreshHeader();
}

void UICashExchange::RefreshHeader() {
    _lastCash = SceneData::Current().cash();
    _lastRealCash = PlayerData::Instance().realCash;
    textMoney->SetText(DisplayUtils::ToSIPrefix(_lastCash));
    textCash->SetText(CashManager::FormatCash(_lastRealCash));
}

void UICashExchange::OnClosed() {
    Dispatch(MEvent_CashUIExchangeClose{});
}
