/*
 * Shows an amount with its currency icon and moves it up from a screen point. SetData fills in the
 * label and icon, Play runs the rise on transPos, and onFloatCompleted is called when the rise
 * ends.
 */
#include "shell/ui/widgets/UIScreenFloatMoney.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "world/building/BuildingCurrency.h"

template class ComponentType<UIScreenFloatMoney>;

namespace {

/// The cash icon is larger than the others, so the amount moves aside.
constexpr float kTextXBesideCash = 75;
/// Pixels above the point.
constexpr float kStartHeight = 30;
constexpr float kEndHeight = 90;
constexpr float kRiseTime = 1;

}  // namespace

void UIScreenFloatMoney::SetData(BuildingCurrency currency, double value) {
    constexpr auto _DIAMOND_FLOAT_PATH = "UI/RawRes/atlas_common/building_float_diamond";
    constexpr auto _MONEY_FLOAT_PATH = "UI/RawRes/atlas_common/building_float_cash";
    constexpr auto _REPUTE_FLOAT_PATH = "UI/RawRes/atlas_common/building_float_repute";
    constexpr auto _CASH_FLOAT_PATH = "UI/RawRes/atlas_cash/icon_cash_icon";

    // Only a gain gets a sign here; zero and losses show as ToSIPrefix writes them.
    textMoney->SetText((value > 0 ? "+" : "") + DisplayUtils::ToSIPrefix(value));
    switch (currency) {
        case BuildingCurrency::Diamond:
            imageCurrency->SetSprite(_DIAMOND_FLOAT_PATH);
            break;
        case BuildingCurrency::Money:
            imageCurrency->SetSprite(_MONEY_FLOAT_PATH);
            break;
        case BuildingCurrency::Repute:
            imageCurrency->SetSprite(_REPUTE_FLOAT_PATH);
            break;
        case BuildingCurrency::Cash:
            imageCurrency->SetSprite(_CASH_FLOAT_PATH);
            imageCurrency->SetNativeSize();
            // Keeps the label's own height and shifts it sideways only.
            textMoney->GetNode().SetLocalPosition({kTextXBesideCash, textMoney->GetNode().GetLocalPosition().y, 0});
            break;
        // Unknown and MoneyX2 leave the icon as it was.
        default:
            break;
    }
}

void UIScreenFloatMoney::Play(Vec2 position) {
    transPos->SetActive(true);
    // An earlier rise has to stop before the position is set, or it would go on moving the node.
    // For a point at y 200 the label goes from 230 to 290.
    Tweens::Kill(*transPos);
    transPos->SetPosition({position.x, position.y + kStartHeight, 0});
    Tweens::MoveY(*transPos, position.y + kEndHeight, kRiseTime).OnComplete({this, [this] { onFloatCompleted(); }});
}

void UIScreenFloatMoney::Bind(Fields& fields) {
    BIND_FIELDS(fields, transPos, imageCurrency, textMoney);
}
