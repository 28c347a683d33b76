/*
 * Drives a reusable label through its cycle. SetActive(true) puts the content back at its start,
 * SetData picks the text and icon, and StartFloat raises the content and sends the closing event
 * at the top. SetActive(false) then parks the label. StartFloat has to follow SetActive(true),
 * which kills tweens on the content.
 */
#include "world/building/overlay/UIBuildingFloatMoney.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "world/building/BuildingEvents.h"

namespace {

constexpr std::string_view kMoneyIcon = "UI/RawRes/atlas_common/building_float_cash";
constexpr std::string_view kReputeIcon = "UI/RawRes/atlas_common/building_float_repute";
constexpr Vec3 kParkingPlace{999999, 999999, 0};

}  // namespace

template class ComponentType<UIBuildingFloatMoney>;

void UIBuildingFloatMoney::Bind(Fields& fields) {
    BIND_FIELDS(fields, FLOAT_HEIGHT, FLOAT_TIME, textMoney, imageIcon, textMoneyX2, imageIconX2, transContent);
}

void UIBuildingFloatMoney::SetData(double money, BuildingCurrency currencyType) {
    const bool isDoubled = currencyType == BuildingCurrency::MoneyX2;
    textMoney->GetNode().SetActive(!isDoubled);
    imageIcon->GetNode().SetActive(!isDoubled);
    textMoneyX2->GetNode().SetActive(isDoubled);
    imageIconX2->GetNode().SetActive(isDoubled);
    if (isDoubled) {
        // The X2 parts stand for the doubling, so the text shows half: a total of 200 appears as
        // +100.
        textMoneyX2->SetText("+" + DisplayUtils::ToSIPrefix(money / 2));
    } else {
        textMoney->SetText("+" + DisplayUtils::ToSIPrefix(money));
        imageIcon->SetSprite(currencyType == BuildingCurrency::Repute ? kReputeIcon : kMoneyIcon);
    }
}

void UIBuildingFloatMoney::StartFloat() {
    // The fade is optional, and a label without an Animation still rises.
    if (const Ref<Animation> fade = GetNode().GetComponent<Animation>()) fade->Play("float");
    Vec3 top = transContent->GetLocalPosition();
    // Only the height changes, so the content keeps its own x and z.
    top.y = FLOAT_HEIGHT;
    const auto close = [this] { Dispatch(MEvent_BuildingUIMoneyClose{.ui = this}); };
    Tweens::LocalMove(*transContent, top, FLOAT_TIME).OnComplete({this, close});
}

void UIBuildingFloatMoney::SetActive(bool val) {
    // _isRecycle is the opposite of being active, so this returns when the label is already in the
    // wanted state. A new label counts as active.
    if (val != _isRecycle) return;
    _isRecycle = !val;
    // A rise still under way would otherwise go on moving the content after the reset.
    Tweens::Kill(*transContent);
    // The follower is switched off before the label is parked, as it would otherwise keep placing
    // the node over its spot.
    modelBlind->SetEnabled(val);
    if (val) {
        transContent->SetLocalPosition(Vec3(0));
        modelBlind->firstCalc = true;
    } else {
        GetNode().SetLocalPosition(kParkingPlace);
    }
}
