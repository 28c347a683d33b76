#pragma once

#include <string>

#include "engine/scene/Component.h"

class BuildingAbstractData;
class Text;

/// The report's row for one attraction type.
class UIReportStatCell : public Component {
public:
    /// A total with its average over the play clock: "1.2K(3.45/s)".
    static std::string FormatFigure(double total, float playSeconds);

    void SetData(const BuildingAbstractData& buildingData);
    void RefreshUI();

    Ref<Text> textName;
    Ref<Text> textCash;
    Ref<Text> textRepute;
    Ref<Text> textPeople;

protected:
    void Bind(Fields& fields) override;

private:
    const BuildingAbstractData* _buildingData = nullptr;
};
