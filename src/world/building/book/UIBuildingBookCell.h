#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

class BuildingAbstractData;
class Button;
class Image;
class Text;
struct BuildingConfigData;

/// One attraction type in the catalogue. Until it is bought it shows only its shape, its size and its price.
class UIBuildingBookCell : public Component {
public:
    /// `index` is the cell's position in the list.
    void SetBuildingCfg(const BuildingConfigData& data, int index);
    /// Null until the cell is filled.
    const BuildingConfigData* GetCfg() const { return _cfg; }
    void RefreshUI();

    /// Tints every other row.
    Ref<Graphic> imageMod;
    Ref<Image> imageIcon;
    Ref<Text> textName;
    Ref<Text> textDetail;
    Color colorTextLock;
    Color colorTextUnlock;

    Ref<Graphic> imageSizeBg;
    Ref<Text> textSize;
    Color colorSmall;
    Color colorBig;

    Ref<Text> textMoney;
    Ref<Text> textRepute;
    Ref<Text> textPeople;
    Ref<Text> textPlayTime;
    Ref<Text> textFeverTime;

    Ref<Node> objUnlock;
    Ref<Button> btnUnlock;
    Ref<Text> textUnlockCost;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickUnlock() const;

    const BuildingConfigData* _cfg = nullptr;
    const BuildingAbstractData* _buildingData = nullptr;
};
