/*
 * Fills the report in Start and then keeps part of it current: the calendar every 20 seconds and
 * the figures every second. The park level, its conditions and the stars are drawn only in Start.
 * CreateGroup makes the rows and collects them in _totalList, so it has to run before
 * RefreshFigures, which gives them their numbers. The calendar and the averages both rest on
 * enterTime, the play clock of the current scene.
 */
#include "business/circus/UITabCircusReport.h"

#include <fmt/format.h>

#include "business/circus/UIReportStatCell.h"
#include "business/circus/UIReportStatSizeCell.h"
#include "business/parklevel/CircusParkLevelData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/clock/OnlineTime.h"
#include "framework/clock/Poll.h"
#include "framework/display/DisplayUtils.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/InstantiateView.h"
#include "world/scene/SceneData.h"

template class ComponentType<UITabCircusReport>;

namespace {

/// A minute of play is a day of the calendar.
constexpr float kCalendarSpeed = 1440;
constexpr std::string_view kYearNumber = "<color=#76f4ff><size=50>{}</size></color>";
constexpr std::string_view kMonthNumber = "<color=#ffef80><size=32>{}</size></color>";

}  // namespace

void UITabCircusReport::Bind(Fields& fields) {
    BIND_FIELDS(fields, textYear, textMonth, textAvgCash, textAvgRepute, textAvgPeople, textLevel, textConditions,
                transGrid, transStar, _starColor, _starSize);
}

void UITabCircusReport::Start() {
    CreateGroup(SlotConfig::SIZE_SMALL);
    CreateGroup(SlotConfig::SIZE_BIG);
    RefreshTime();
    RefreshFigures();
    RefreshParkLevel();
    RefreshStars();
}

void UITabCircusReport::Update() {
    if (RestartIfOver(_lastOnlineTime, _CHECK_ONLINE_INTERVAL)) RefreshTime();
    if (RestartIfOver(_lastStatTime, _CHECK_STAT_INTERVAL)) RefreshFigures();
}

void UITabCircusReport::CreateGroup(std::string_view size) {
    InstantiateView<UIReportStatSizeCell>(_BUILDING_SIZE_CELL, transGrid)->SetData(size);
    for (const BuildingAbstractData& building : SceneData::Current().buildingDatas) {
        const BuildingConfigData* cfg = building.GetCfg();
        // A building without a config is not small, so it goes under the big heading, and each
        // building lands in exactly one group.
        const bool isSmall = cfg && cfg->size == SlotConfig::SIZE_SMALL;
        if (isSmall != (size == SlotConfig::SIZE_SMALL)) continue;
        // SetData writes only the name. The row is kept so that RefreshFigures can fill in its
        // totals, now and later.
        _totalList.emplace_back(InstantiateView<UIReportStatCell>(_BUILDING_STAT_CELL, transGrid))->SetData(building);
    }
}

void UITabCircusReport::RefreshTime() {
    // Sixty seconds of play times 1440 make 86400 seconds, one day of the calendar.
    const auto [year, month, day] = OnlineTime::GetOnlineYMD(SceneData::Current().enterTime * kCalendarSpeed);
    textYear->SetText(Tr("第 {0} 年", fmt::format(kYearNumber, year)));
    textMonth->SetText(Tr("{0}月", fmt::format(kMonthNumber, month)));
}

void UITabCircusReport::RefreshFigures() {
    // The rows and the park's totals are refreshed together, so their averages use the same play
    // time.
    for (const Ref<UIReportStatCell>& row : _totalList) row->RefreshUI();
    const SceneAbstractData& scene = SceneData::Current();
    textAvgCash->SetText(UIReportStatCell::FormatFigure(scene.historyCash(), scene.enterTime));
    textAvgRepute->SetText(UIReportStatCell::FormatFigure(scene.historyRepute(), scene.enterTime));
    textAvgPeople->SetText(UIReportStatCell::FormatFigure(static_cast<double>(scene.historyPeople()), scene.enterTime));
}

void UITabCircusReport::RefreshParkLevel() {
    textLevel->SetText(Tr("乐园等级"));
    const SceneAbstractData& scene = SceneData::Current();
    // The level serves as a position in the scene's rows, and the row found there describes the
    // next level. Past the last row there is none, and the text says so.
    const ParkLevelConfigData* row = ElementAt(ParkLevelConfig::Instance().GetSceneCfgs(scene.sceneName), scene.level);
    if (!row) return textConditions->SetText(Tr("无"));

    const CircusParkLevelData nextLevel(*row, _factory);
    std::vector<std::string> lines;
    for (const auto& condition : nextLevel.showDatas) {
        // One line for each condition, its progress over its goal, such as "name(1.2K/5K)".
        lines.push_back(fmt::format("{}({}/{})", condition->name, DisplayUtils::ToSIPrefix(condition->progressCount),
                                    DisplayUtils::ToSIPrefix(condition->progressMaxCount)));
    }
    textConditions->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

void UITabCircusReport::RefreshStars() {
    // The old stars go first, so that a repeated call does not add to them.
    for (const auto& star : transStar->GetChildren()) star->Destroy();
    const int level = SceneData::Current().level;
    for (int i = 0; i < level; ++i) {
        const Ref<Node> star = Node::Create("star", transStar);
        const Ref<Image> image = star->AddComponent<Image>();
        image->SetSprite(STAR_PATH_CONST);
        image->color = _starColor;
        star->SetSize(_starSize);
        // Centres the row on the parent: three stars stand at -43, 0 and 43, two at -21.5 and
        // 21.5.
        star->SetAnchoredPosition({INTERVAL_STAR * static_cast<float>(2 * i - (level - 1)) / 2, 0});
    }
}
