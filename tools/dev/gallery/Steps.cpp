/*
 * Supplies the steps that tours are made of. Most functions here return a closure that does its
 * work only when it is run on a visit; the others are steps themselves or changes to the current
 * park. Steps drive the game by touch or edit its data, then let the visit settle or inspect the
 * screen. Whatever repeats until the game reaches some state goes through one helper with a limit,
 * so a stuck game ends in an exception and not in an endless loop.
 */
#include "dev/gallery/Steps.h"

#include <fmt/core.h>

#include <set>

#include "business/circus/FeverData.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "business/parklevel/ParkLevelManager.h"
#include "dev/ParkSetup.h"
#include "dev/TutorialFollower.h"
#include "engine/ui/ScrollRect.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GuideConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/UnlockConfig.h"
#include "shell/ui/LayerManager.h"
#include "world/scene/SceneData.h"

namespace {

/// The salesman takes longest.
constexpr double kLongestWait = 120;
constexpr int kMostTurns = 500;
constexpr double kPocketMoney = 200;

/// Throws when `turn` is still true after many turns.
void Repeat(std::string_view what, const std::function<bool()>& turn) {
    for (int turns = 0; turn(); ++turns) {
        if (turns == kMostTurns) throw std::runtime_error(fmt::format("{} does not end", what));
    }
}

/// Answers a window for which the tutorial has stood back. False when none is open.
bool AnswerWindow(Visit& visit) {
    for (const char* button :
         {"Confirm.btnEnter", "UIParkLevelUp.btnClose", "UIBuildingUnlock.btnClose", "UIBuildingBook.btnClose",
          "UIBuildingSelect.btnClose", "UIBuildingLevelUp.btnClose", "UIPayDay.btnClose"}) {
        if (!visit.game.IsVisible(button)) continue;
        visit.Press(button);
        return true;
    }
    return false;
}

/// Brings at once what the tutorial would wait minutes for.
void HurryTutorial(Visit& visit, const std::string& behaviour) {
    SceneAbstractData& park = SceneData::Current();
    park.AddCash(kPocketMoney);
    if (behaviour == "Click_Fever") Steps::FillFeverGauge();
    // Asked only while the contests are still locked; otherwise every idle turn would raise the
    // park by another level.
    if (behaviour == "Waiting_For_Unlock_Match" && !park.isUnlockFunc(UnlockConfig::FUNC_MATCH))
        Steps::RaiseParkLevel();
    visit.game.Wait(1);
}

}  // namespace

Step Steps::Enter(std::string setup, void (*adjust)()) {
    // The step owns its copy of the text and parses it when it runs, so a mistake in a setup shows
    // up when the tour is played, not when it is listed.
    return [setup = std::move(setup), adjust](Visit& visit) {
        ParkSetup park = ParkSetup::Parse(setup);
        park.adjust = adjust;
        EnterPark(visit.game, park);
    };
}

Step Steps::Wait(double seconds) {
    return [seconds](Visit& visit) { visit.game.Wait(seconds); };
}

Step Steps::Await(const char* target) {
    // Keeps only the pointer, so the target must outlive the step, as a string literal does.
    // PressAll relies on the same.
    return [target](Visit& visit) {
        visit.game.Until(target, kLongestWait);
        visit.Settle();
    };
}

Step Steps::StayAway(double seconds) {
    return [seconds](Visit& visit) { visit.game.Pause(seconds); };
}

Step Steps::Arrange(std::function<void()> change) {
    return [change = std::move(change)](Visit& visit) {
        change();
        visit.Settle();
    };
}

Step Steps::PressAll(const char* target) {
    return [target](Visit& visit) {
        Repeat(target, [&] {
            // Inspects before looking for the button, so the screen left by the last tap is
            // checked too. A button that is not there from the start is no error.
            visit.Inspect();
            if (!visit.game.IsVisible(target)) return false;
            visit.game.Tap(target);
            return true;
        });
    };
}

Step Steps::ScrollToEnd() {
    return [](Visit& visit) {
        auto lists = LayerManager::uiContainer().GetPopUpLayer().GetComponentsInChildren<ScrollRect>();
        std::erase_if(lists, [](const Ref<ScrollRect>& list) { return !list->IsRunning(); });
        if (lists.empty()) throw std::runtime_error("no list is open");
        // With several lists running, the last one found is scrolled.
        const Ref<ScrollRect> list = lists.back();
        const Rect view = *GetVisibleRect(list->GetNode());
        // Each drag runs from 0.45 of the view on one side of the middle to 0.45 on the other: 900
        // units in a list 1000 high, which keeps both ends inside the list.
        const Vec2 reach = view.Size() * (list->horizontal ? Vec2(0.45f, 0) : Vec2(0, 0.45f));
        Repeat("the list", [&] {
            visit.game.Drag(view.Center() + reach, view.Center() - reach);
            visit.Inspect();
            // The distance left, measured along the scrolling direction only. Goes on while more
            // than one unit is left, so a rounding remainder does not keep it dragging.
            return glm::dot(list->GetMaxOffset() - list->GetOffset(), glm::normalize(reach)) > 1;
        });
        visit.Settle();
    };
}

void Steps::ReadAllContests(Visit& visit) {
    for (int match = 0; match < std::ssize(MatchConfig::Instance().matchList); ++match) {
        // Names the contest whose reward is due, before the button that opens it is pressed.
        SceneData::Current().matchReward = match;
        visit.Press("UIHUDPayDay.btnOpen");
        visit.Inspect();
        visit.Press("UIPayDayReward.btnGet");
        Await("UIStoryTalk")(visit);
        PressAll("UIStoryTalk.btnScreen")(visit);
    }
}

void Steps::FollowTutorial(Visit& visit) {
    constexpr double kTypingSeconds = 2;
    TutorialFollower tutorial(visit.game);
    std::set<std::string> pictured;
    visit.game.Until("the tutorial", [&] { return tutorial.IsShowing(); });
    Repeat("the tutorial", [&] {
        // A copy, because the tap below may move the tutorial on while the name is still needed
        // after it.
        const std::string behaviour = tutorial.GetStep()->behaviour;
        // The order matters: a step that is not showing yet is not marked as pictured and gets its
        // picture on a later turn.
        if (tutorial.IsShowing() && pictured.insert(behaviour).second) {
            visit.game.Wait(kTypingSeconds);
            visit.Shoot(behaviour);
        }
        visit.Inspect();
        // Tries the tutorial's own tap, then an open window, and hurries things along only when
        // neither had anything to press.
        if (!tutorial.TapOnce() && !AnswerWindow(visit)) HurryTutorial(visit, behaviour);
        return !tutorial.IsFinished();
    });
}

// Fills the gauge without dispatching a start event, unlike the fever lever.
void Steps::FillFeverGauge() {
    const std::string& park = SceneData::Current().sceneName;
    FeverData::Instance().AddFeverValue(park, FeverData::GetDoubleFeverValue(park));
}

void Steps::RaiseParkLevel() {
    SceneAbstractData& park = SceneData::Current();
    ++park.level;
    // Comes before the event, so that whoever handles it finds the new level's functions unlocked.
    ParkLevelManager::RebuildUnlockFuncs(park);
    Dispatch(MEvent_ParkLevelUp{});
}
