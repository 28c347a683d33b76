#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "progression/achievement/AchievementFactory.h"

class Text;
class UIReportStatCell;

/// The report tab: the park's age and level, what the next level asks for, and what the park and each attraction type
/// have earned.
class UITabCircusReport : public Component {
public:
    Ref<Text> textYear;
    Ref<Text> textMonth;
    Ref<Text> textAvgCash;
    Ref<Text> textAvgRepute;
    Ref<Text> textAvgPeople;
    Ref<Text> textLevel;
    Ref<Text> textConditions;
    Ref<Node> transGrid;
    Ref<Node> transStar;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    static constexpr float INTERVAL_STAR = 43;
    static constexpr float _CHECK_ONLINE_INTERVAL = 20;
    static constexpr float _CHECK_STAT_INTERVAL = 1;
    static constexpr std::string_view _BUILDING_SIZE_CELL = "UI/circus/CircusMain/tab/ReportStatTypeCell";
    static constexpr std::string_view _BUILDING_STAT_CELL = "UI/circus/CircusMain/tab/ReportStatCell";
    static constexpr std::string_view STAR_PATH_CONST = "UI/RawRes/atlas_common/common_star";

    /// A heading, and under it a row for each attraction type of that size.
    void CreateGroup(std::string_view size);
    void RefreshTime();
    void RefreshFigures();
    void RefreshParkLevel();
    void RefreshStars();

    Color _starColor;
    Vec2 _starSize{0};

    AchievementFactory _factory;
    std::vector<Ref<UIReportStatCell>> _totalList;
    float _lastOnlineTime = -30;
    float _lastStatTime = -1;
};
