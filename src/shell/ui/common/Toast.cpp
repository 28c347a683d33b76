/*
 * Runs a toast on real time. `Show` sets the text and the times, `Start` puts the toast on the
 * loading layer and moves it away from the tap, and `Update` fades it and removes it at the end.
 * `Show` and `AnswerTapAt` have to come before `Start`, which does nothing for a toast that is not
 * running.
 */
#include "shell/ui/common/Toast.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<Toast>;

void Toast::Show(const std::string& content, float toastTimeSec, float fadeOutTime) {
    textContent->SetText(content);
    _toastTimeSec = toastTimeSec;
    // With 1.2 and 1 the fade lasts from second 1.2 to second 2.2.
    _fadeOutTime = toastTimeSec + fadeOutTime;
    _startTime = TimeUtil::shareRealTimeSincePlay();
    _isRunning = true;
    SetAlpha(START_ALPHA);
}

void Toast::Bind(Fields& fields) {
    BIND_FIELDS(fields, imageBg, textContent);
}

void Toast::Start() {
    if (!_isRunning) return;
    LayerManager::uiContainer().AddLoading(GetNode());
    if (_tap) StandClearOfTheFinger();
}

void Toast::StandClearOfTheFinger() {
    // Canvas units between the middle of the toast and the finger: room for the toast and for half a button.
    constexpr float kClearance = 150;
    // Turns the finger's screen y into canvas units from the middle, to compare it with the
    // anchored position.
    const float finger = (_tap->y - Canvas::GetPixelRect().Center().y) / Canvas::GetScaleFactor();
    Vec2 place = GetNode().GetAnchoredPosition();
    // With the toast at 0, a finger at 100 is too close and moves it to 250, while one at -200
    // leaves it.
    if (std::abs(finger - place.y) >= kClearance) return;
    place.y = finger + kClearance;
    GetNode().SetAnchoredPosition(place);
}

void Toast::Update() {
    if (!_isRunning) return;
    const float elapsed = TimeUtil::shareRealTimeSincePlay() - _startTime;
    if (elapsed > _fadeOutTime) {
        SetAlpha(1);
        _isRunning = false;
        LayerManager::uiContainer().RemoveLoading(GetNode());
    } else if (elapsed > _toastTimeSec) {
        // The alpha follows a quarter of a cosine: halfway through the fade, 180 * cos(45°) is
        // about 127.3, which is rounded to 127.
        const float faded = (elapsed - _toastTimeSec) / (_fadeOutTime - _toastTimeSec);
        SetAlpha(std::nearbyint(std::cos(faded * glm::half_pi<float>()) * START_ALPHA));
    }
}

void Toast::SetAlpha(float alpha) {
    imageBg->color.a = alpha / 255;
    textContent->color.a = alpha / 255;
}
