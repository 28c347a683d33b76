#pragma once

#include "engine/scene/Component.h"

class BuildingAbstractData;
class Image;
class StarRow;
class Text;
class UIBuildingHintLevelUp;
class UIBuildingHintStarUp;

/// What the level-up, star-up and selection windows all show of an attraction: its name, picture and numbers, and the
/// badges on their tabs. It lies on the window's root.
class BuildingSummary : public Component {
public:
    void Show(const BuildingAbstractData& building);

    Ref<Text> textName;
    Ref<Image> imageBuilding;
    Ref<Image> imageBuildingLevel;
    Ref<Text> textBuildingLevel;
    Ref<Text> textBuildingMoney;
    Ref<Text> textBuildingRepute;
    Ref<Text> textBuildingPeople;
    Ref<StarRow> stars;
    Ref<UIBuildingHintLevelUp> redPointLevelUp;
    Ref<UIBuildingHintStarUp> redPointStarUp;

protected:
    void Bind(Fields& fields) override;
};
