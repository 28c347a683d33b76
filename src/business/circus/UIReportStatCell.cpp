/*
 * Shows one attraction type's running totals of cash, repute and people, each with its average per
 * second of play. SetData has to come before RefreshUI: it writes the name and keeps a pointer to
 * the building's data, through which RefreshUI reads the current totals.
 */
#include "business/circus/UIReportStatCell.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/Translate.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIReportStatCell>;

std::string UIReportStatCell::FormatFigure(double total, float playSeconds) {
    // The play clock of a new scene starts below zero, and small amounts are printed with all their decimals.
    const double rate = playSeconds < 1 ? 0 : std::round(total / playSeconds * 100) / 100;
    // A total of 1234 after 357 seconds is 3.4566 a second, which the scaling by 100 rounds to
    // 3.46.
    return fmt::format("{}({}/s)", DisplayUtils::ToSIPrefix(total), DisplayUtils::ToSIPrefix(rate));
}

void UIReportStatCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, textName, textCash, textRepute, textPeople);
}

void UIReportStatCell::SetData(const BuildingAbstractData& buildingData) {
    // Kept by address, so the data must outlive the row.
    _buildingData = &buildingData;
    const BuildingConfigData* cfg = buildingData.GetCfg();
    textName->SetText(cfg ? Tr(cfg->buildingName) : "");
}

void UIReportStatCell::RefreshUI() {
    const float playSeconds = SceneData::Current().enterTime;
    textCash->SetText(FormatFigure(_buildingData->historyCash, playSeconds));
    textRepute->SetText(FormatFigure(_buildingData->historyRepute, playSeconds));
    textPeople->SetText(FormatFigure(_buildingData->historyPeople, playSeconds));
}
