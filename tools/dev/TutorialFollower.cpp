/*
 * Plays the tutorial by tapping where its mask or its talk points. Follow repeats TapOnce until
 * nothing is showing, and TapOnce asks FindTap for the place twice, with a rest between, so that
 * it does not tap a moving target. No progress is stored here: each call reads the game's current
 * windows and step.
 */
#include "dev/TutorialFollower.h"

#include <fmt/core.h>

#include <stdexcept>

#include "dev/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "progression/guide/GuideProcessor.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/UIGuideTalk.h"
#include "progression/guide/steps/GuideUtils.h"
#include "shell/config/GuideConfig.h"

namespace {

constexpr double kRestSeconds = 0.2;
// Ten seconds at 0.2 seconds a rest.
constexpr int kMaxRests = 50;
constexpr int kMaxTaps = 100;

template <typename View>
Ref<View> FindShown() {
    const Ref<View> view = GuideUtils::FindWindow<View>();
    return view && view->IsRunning() ? view : nullptr;
}

/// In a cell, its button.
Node& FindTappable(Node& target) {
    for (const Ref<Button>& button : target.GetComponentsInChildren<Button>()) {
        if (button->IsRunning()) return button->GetNode();
    }
    return target;
}

}  // namespace

bool TutorialFollower::IsShowing() {
    return FindShown<UIGuideMask>() || FindShown<UIGuideTalk>();
}

bool TutorialFollower::IsFinished() {
    const GuideConfigData* step = GetStep();
    return step && step->group == GuideConfig::Instance().guideList.back().group;
}

const GuideConfigData* TutorialFollower::GetStep() {
    const auto processor = _game.GetApp().GetScene().GetTop().GetComponentInChildren<GuideProcessor>();
    return processor ? processor->GetCurrentCfg() : nullptr;
}

std::optional<Vec2> TutorialFollower::FindTap() {
    Ref<Node> target;
    // The mask goes before the talk when both are shown. If it has no target, the talk is not
    // tried instead.
    if (const auto mask = FindShown<UIGuideMask>()) {
        target = mask->GetTarget();
    } else if (const auto talk = FindShown<UIGuideTalk>()) {
        target = &talk->btnScreen->GetNode();
    }
    const std::optional<Rect> rect = target ? GetVisibleRect(FindTappable(*target)) : std::nullopt;
    return rect ? std::optional(rect->Center()) : std::nullopt;
}

bool TutorialFollower::TapOnce() {
    for (int rests = 0; IsShowing(); ++rests) {
        if (rests == kMaxRests) throw std::runtime_error(fmt::format("{} points nowhere", GetStep()->behaviour));
        const std::optional<Vec2> before = FindTap();
        _game.Wait(kRestSeconds);
        const std::optional<Vec2> now = FindTap();
        // The place must exist at both looks and have moved by less than a pixel. Otherwise the
        // loop looks twice more, and the count of rests limits how long that goes on.
        if (before && now && glm::distance(*before, *now) < 1) {
            _game.TapAt(*now);
            _game.Wait(kRestSeconds);
            return true;
        }
    }
    return false;
}

void TutorialFollower::Follow() {
    for (int taps = 0; TapOnce(); ++taps) {
        // Checked after a tap, so 100 taps are allowed and the 101st throws.
        if (taps == kMaxTaps) throw std::runtime_error(fmt::format("{} does not end", GetStep()->behaviour));
    }
}
