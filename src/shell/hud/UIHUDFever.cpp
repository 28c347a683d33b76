/*
 * Drives the fever gauge in two modes, collecting points and running a fever. Update checks the
 * mode every half second and keeps the gauge's level current every frame; CheckMode redraws the
 * parts that differ when the mode changes. A press goes through RequestFever, which may put a
 * video first, to StartFever, which sends an event. The gauge turns when CheckMode next sees the
 * new status, not at the press.
 */
#include "shell/hud/UIHUDFever.h"

#include <algorithm>
#include <cmath>

#include "business/cash/CashManager.h"
#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "engine/anim/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ads/VideoOffer.h"
#include "shell/audio/BgmManager.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIHUDFever>;

namespace {

float GetMusicSpeed(int feverStatus) {
    if (feverStatus == FeverData::FEVER_NONE) return 1;
    return feverStatus == FeverData::FEVER_DOUBLE ? 2 : 1.5f;
}

bool IsVideoDue() {
    constexpr int kPeriod = FeverData::FEVER_AD_TIMES;
    // The last turn of each period: if the period were 3, a video would be due when `feverTimes`
    // is 2, 5 or 8.
    return CashManager::GetCashEnable() && PlayerData::Instance().feverTimes() % kPeriod == kPeriod - 1;
}

}  // namespace

void UIHUDFever::SetScene(std::string sceneName) {
    _sceneName = std::move(sceneName);
    // The new scene may have the same number of points but another full scale, so the next
    // RefreshPoints must not skip.
    _lastCurValue = kNotShown;
    ShowThreshold();
    CheckMode();
}

void UIHUDFever::Bind(Fields& fields) {
    BIND_FIELDS(fields, textProgress, imageProgress, imageProgressBgFever, imageProgressFever, btnFever, animFever,
                colorNoFever, colorFever, objFever, objRunning);
}

void UIHUDFever::Start() {
    btnFever->onClick.Add(this, &UIHUDFever::RequestFever);
    // SetScene may have been called before Start, and then its scene is kept.
    if (_sceneName.empty()) SetScene(SceneData::Current().sceneName);
}

void UIHUDFever::Update() {
    if (RestartIfOver(_lastTime, _CHECK_INTERVAL)) CheckMode();
    if (_isNormalShow) {
        RefreshPoints();
    } else {
        // The end of a fever may be noticed up to half a second late, so the rate is kept from
        // going below zero.
        imageProgress->fillAmount = std::max(FeverData::Instance().GetFeverRemainRate(_sceneName), 0.0f);
    }
}

void UIHUDFever::CheckMode() {
    const int status = FeverData::Instance().GetFeverStatus(_sceneName);
    const bool isCollecting = status == FeverData::FEVER_NONE;
    // Nothing is redrawn while the mode stays, so the template has to start in the collecting look
    // that `_isNormalShow` begins with.
    if (isCollecting == _isNormalShow) return;
    _isNormalShow = isCollecting;
    BgmManager::Instance().SetSpeed(GetMusicSpeed(status));

    SetReady(false);
    objRunning->SetActive(!isCollecting);
    imageProgress->color = isCollecting ? colorNoFever : colorFever;
    imageProgress->fillAmount = isCollecting ? 0 : 1;
    imageProgressBgFever->GetNode().SetActive(isCollecting);
    imageProgressFever->GetNode().SetActive(isCollecting);
    imageProgressFever->fillAmount = 0;
    // The park may have gone up a level during the fever.
    if (isCollecting) ShowThreshold();
    textProgress->SetText("");
    // The points may be the same after the fever as before it, and still have to be shown again.
    _lastCurValue = kNotShown;
}

void UIHUDFever::RefreshPoints() {
    const int points = FeverData::Instance().GetFeverValue(_sceneName);
    if (points == _lastCurValue) return;
    _lastCurValue = points;

    const auto fullScale = static_cast<float>(FeverData::GetDoubleFeverValue(_sceneName));
    const float progress = std::min(static_cast<float>(points) / fullScale, 1.0f);
    // Say 60 points start a fever and 80 fill the gauge. At 70 the progress is 0.875 and the
    // threshold 0.75, so the upper stretch fills to 0.125, and the text rounds 87.5 up to 88%.
    imageProgress->fillAmount = progress;
    imageProgressFever->fillAmount = std::max(progress - GetThreshold(), 0.0f);
    textProgress->SetText(fmt::format("{}%", std::ceil(progress * 100)));
    SetReady(points >= FeverData::GetNormalFeverValue(_sceneName));
}

void UIHUDFever::SetReady(bool isReady) {
    // The button's own state serves as the memory, so the animation is not restarted at each new
    // point.
    if (btnFever->interactable == isReady) return;
    btnFever->interactable = isReady;
    objFever->SetActive(isReady);
    if (isReady) {
        animFever->Play("fever_anim");
    } else {
        animFever->Stop();
    }
}

void UIHUDFever::ShowThreshold() {
    // With a threshold of 0.75 the stretch is 0.25 of the gauge, and its fill image is turned by
    // 90 degrees about z.
    const float stretch = 1 - GetThreshold();
    imageProgressBgFever->fillAmount = stretch;
    imageProgressFever->GetNode().SetLocalRotation(glm::angleAxis(glm::radians(stretch * 360), Vec3(0, 0, 1)));
}

float UIHUDFever::GetThreshold() const {
    return static_cast<float>(FeverData::GetNormalFeverValue(_sceneName)) /
           static_cast<float>(FeverData::GetDoubleFeverValue(_sceneName));
}

void UIHUDFever::RequestFever() {
    if (IsVideoDue()) {
        OfferVideo(Tr("看广告开始狂欢?(更快获取金币)"), {this, &UIHUDFever::StartFever}, "FeverStart");
    } else {
        StartFever();
    }
}

void UIHUDFever::StartFever() {
    // Every skipped video has left one of these calls waiting, and the first has spent the points.
    if (FeverData::Instance().GetFeverValue(_sceneName) < FeverData::GetNormalFeverValue(_sceneName)) return;
    Dispatch(MEvent_CircusFeverStart{.sceneName = _sceneName});
}
