/*
 * Scatters currency icons around a source, gathers them at a target and lets the amount rise
 * there. Play stores the target and time scale and starts a flight per icon; the first icon's
 * arrival starts the label, the last icon's ends the icon phase. onFloatCompleted waits for both
 * phases, in whichever order they end.
 */
#include "shell/ui/widgets/UIScreenMultiMoney.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "world/building/BuildingCurrency.h"

template class ComponentType<UIScreenMultiMoney>;

namespace {

// Pixels.
constexpr float kStartRadius = 40;
constexpr float kScatterRadius = 150;
constexpr float kAmountStartHeight = -30;
constexpr float kAmountEndHeight = 20;

// Seconds, before the time scale.
constexpr float kDirectFlightTime = 0.8f;
constexpr float kScatterTime = 0.3f;
constexpr float kHomingTime = 0.3f;
constexpr float kHomingTimePerIcon = 0.05f;
constexpr float kAmountRiseTime = 2;

// Null for a currency without an icon here, such as Repute or MoneyX2, and SetData then assigns
// that null to the icons.
const Sprite* FindIcon(BuildingCurrency currency) {
    constexpr auto _DIAMOND_FLOAT_PATH = "UI/RawRes/atlas_common/common_icon_gold_big";
    constexpr auto _MONEY_FLOAT_PATH = "UI/RawRes/atlas_common/common_icon_money_big";
    constexpr auto _CASH_FLOAT_PATH = "UI/RawRes/atlas_cash/icon_cash_icon";

    switch (currency) {
        case BuildingCurrency::Diamond:
            return Resources::Expect<Sprite>(_DIAMOND_FLOAT_PATH);
        case BuildingCurrency::Money:
            return Resources::Expect<Sprite>(_MONEY_FLOAT_PATH);
        case BuildingCurrency::Cash:
            return Resources::Expect<Sprite>(_CASH_FLOAT_PATH);
        default:
            return nullptr;
    }
}

Vec3 RandomPointAround(Vec3 center, float radius) {
    return {Vec2(center) + Random::InsideUnitCircle() * radius, 0};
}

}  // namespace

void UIScreenMultiMoney::SetData(BuildingCurrency currency, double value) {
    const std::string amount = DisplayUtils::ToSIPrefix(value);
    // Zero counts as no gain and is shown in red, without a plus.
    textMoney->SetText(value > 0 ? "+" + amount : "<color=#ff0000>" + amount + "</color>");
    for (const Ref<Image>& icon : listImage) {
        icon->sprite = FindIcon(currency);
        if (currency == BuildingCurrency::Cash) icon->SetNativeSize();
    }
}

void UIScreenMultiMoney::Play(Vec3 source, Vec3 target, float timeScale) {
    // Fly and RaiseAmount read both values, so they are stored before a flight starts.
    _targetPos = target;
    _timeScale = timeScale;
    for (size_t index = 0; index < listImage.size(); ++index) Fly(index, source);
}

void UIScreenMultiMoney::Bind(Fields& fields) {
    BIND_FIELDS(fields, transPos, listImage, textMoney);
    // The first and the last icon have different completion callbacks, so they must not be the
    // same one.
    if (listImage.size() < 2) fields.GetElement().Fail("needs at least two icons");
}

void UIScreenMultiMoney::Fly(size_t index, Vec3 source) {
    Node& icon = listImage[index]->GetNode();
    icon.SetPosition(RandomPointAround(source, kStartRadius));

    Tween& flight = Tweens::Sequence(icon);
    if (index == 0) {
        flight.Append(Tweens::Move(icon, _targetPos, kDirectFlightTime * _timeScale));
        flight.OnComplete({this, &UIScreenMultiMoney::RaiseAmount});
    } else {
        // Later icons take longer and so land one after another: at time scale 1, index 1 needs
        // 0.3 + 0.35 = 0.65 s and index 5 needs 0.85 s, against 0.8 s for the first icon.
        const float homingTime = kHomingTime + kHomingTimePerIcon * static_cast<float>(index);
        flight.Append(Tweens::Move(icon, RandomPointAround(source, kScatterRadius), kScatterTime * _timeScale));
        flight.Append(Tweens::Move(icon, _targetPos, homingTime * _timeScale));
    }
    // Comes after the appends because it reads the finished length, so the shrinking spans the
    // whole flight. InExpo keeps the icon near full size until close to the end.
    flight.Insert(0, Tweens::Scale(icon, Vec3(0), flight.GetDuration()).SetEase(Ease::InExpo));
    if (index + 1 == listImage.size()) flight.OnComplete({this, [this] { CompletePhase(_isListPlayCompleted); }});
}

void UIScreenMultiMoney::RaiseAmount() {
    transPos->SetActive(true);
    Tweens::Kill(*transPos);
    transPos->SetPosition({_targetPos.x, _targetPos.y + kAmountStartHeight, 0});
    Tweens::MoveY(*transPos, _targetPos.y + kAmountEndHeight, kAmountRiseTime * _timeScale)
        .OnComplete({this, [this] { CompletePhase(_isTextPlayCompleted); }});
}

void UIScreenMultiMoney::CompletePhase(bool& isCompleted) {
    isCompleted = true;
    if (_isListPlayCompleted && _isTextPlayCompleted) onFloatCompleted();
}
