/*
 * Brings the game back to the bare park by tapping, and gives up after a set time. Each round
 * FindObstacle names the first thing in the way, and ChooseTap picks a tap that might remove it:
 * the start page first, then the tutorial, then an exit button.
 */
#include "dev/monkey/WayBack.h"

#include <fmt/core.h>

#include <stdexcept>

#include "dev/Driver.h"
#include "dev/TutorialFollower.h"
#include "dev/monkey/Dice.h"
#include "dev/monkey/Reach.h"
#include "engine/ui/EventSystem.h"
#include "progression/guide/GuideBlockFilter.h"
#include "shell/input/DragScreenInput.h"
#include "shell/ui/LayerManager.h"
#include "world/scene/SceneData.h"

namespace {

/// Well over the longest that the game makes anyone wait, which is for a video that does not load.
constexpr double kTrappedAfterSeconds = 180;
constexpr double kSecondsBetweenTaps = 0.4;
/// Every so many taps, any control will do in place of one that closes.
constexpr int kDetourOdds = 8;

bool IsExit(const Node& control) {
    const std::string& name = control.GetName();
    return name == "btnClose" || name == "btnCancel" || name == "btnSkip";
}

// Nodes in the world and menu layers belong to the park itself, so they do not count as covering
// it.
bool IsOverThePark(const Node& node) {
    const UIContainer& layers = LayerManager::uiContainer();
    return !node.IsWithin(layers.GetWorldLayer()) && !node.IsWithin(layers.GetMenuLayer());
}

/// What keeps the player from the bare park, if anything does.
std::optional<std::string> FindObstacle(Driver& game) {
    // Comes first because the hit test below needs the position of this button.
    if (!game.IsVisible("UIHUD.btnSettings")) return "there is no HUD";
    if (TutorialFollower(game).IsShowing()) return "the tutorial stays";
    for (const Vec2 point : {game.Locate("UIHUD.btnSettings"), game.options.screenSize / 2.0f}) {
        const Ref<Node> hit = EventSystem::HitTest(game.FlipVertically(point));
        // No hit means that nothing lies over that point.
        if (hit && IsOverThePark(*hit)) {
            return fmt::format("{} \"{}\" covers the park", hit->GetName(), ReadLabel(*hit).value_or(""));
        }
    }
    if (!DragScreenInput::Instance().dragEnable) return "the camera is held";
    for (const SlotAbstractData& slot : SceneData::Current().slotDatas) {
        if (GuideBlockFilter::Instance().CheckGuideBlockSlotClick(slot.index)) return "a slot is closed to taps";
    }
    return std::nullopt;
}

std::optional<Reach> ChooseTap(Driver& game, Dice& dice) {
    if (game.IsVisible("UIStartPage")) return Reach{"the start page", game.Locate("UIStartPage")};
    if (const std::optional<Vec2> position = TutorialFollower(game).FindTap()) return Reach{"the tutorial", *position};
    // The detour helps where a window has no exit with one of the known names.
    return FindReach(game, dice, dice.OneIn(kDetourOdds) ? IsOverThePark : IsExit);
}

}  // namespace

void FindWayBack(Driver& game, Dice& dice, const std::function<void(std::string)>& note) {
    // Monotonic, so a shifted wall clock neither shortens nor extends it.
    const double deadline = game.clock.Monotonic() + kTrappedAfterSeconds;
    while (const std::optional<std::string> obstacle = FindObstacle(game)) {
        if (game.clock.Monotonic() > deadline) throw std::runtime_error("the player is trapped: " + *obstacle);
        if (const std::optional<Reach> tap = ChooseTap(game, dice)) {
            note(fmt::format("going back, tap {}", tap->name));
            game.TapAt(tap->position);
        }
        // Waits even when there was nothing to tap, so that animations go on and the deadline
        // comes nearer. At 0.4 s a round, that makes at most about 450 rounds.
        game.Wait(kSecondsBetweenTaps);
    }
}
