#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "world/building/BuildingCurrency.h"

class Image;
class Text;
class UIModelBlind;

/// An amount that rises from a slot. Between uses it waits off screen.
class UIBuildingFloatMoney : public Component {
public:
    static std::string_view GetPoolKey() { return "UIBuildingFloatMoney"; }
    std::string_view GetObjPoolKey() const { return GetPoolKey(); }

    /// A critical tip shows as half of `money`, times two.
    void SetData(double money, BuildingCurrency currencyType);
    /// Sends `MEvent_BuildingUIMoneyClose` at the top.
    void StartFloat();
    /// Takes the label into use, or parks it.
    void SetActive(bool val);

    /// In canvas units and seconds.
    float FLOAT_HEIGHT = 100;
    float FLOAT_TIME = 2;
    Ref<Text> textMoney;
    Ref<Image> imageIcon;
    Ref<Text> textMoneyX2;
    Ref<Image> imageIconX2;
    /// The part that rises.
    Ref<Node> transContent;
    Ref<UIModelBlind> modelBlind;

protected:
    void Bind(Fields& fields) override;

private:
    bool _isRecycle = false;
};
