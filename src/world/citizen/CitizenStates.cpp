/*
 * Plays a visit as a chain of states. A visitor with a target walks to the hall, on to the
 * attraction's queue, waits, plays, returns to the hall and leaves; one without a target goes
 * straight to StateExit. Most steps are walks whose arrival callback starts the next walk or calls
 * GoTo, which only sets nextState. The slot's queue and game are shared by its visitors, and a
 * change in either can send a waiting visitor on or back.
 */
#include "world/citizen/CitizenStates.h"

#include "business/circus/FeverData.h"
#include "engine/core/Random.h"
#include "framework/clock/TimeUtil.h"
#include "framework/module/ModuleEventManager.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingGame.h"
#include "world/building/BuildingManager.h"
#include "world/building/BuildingQueue.h"
#include "world/building/BuildingUtils.h"
#include "world/citizen/CitizenUtils.h"
#include "world/scene/PathCenter.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SlotAbstractData.h"

namespace {

/// Takes a body off the first point of its path, so that the first leg has a direction.
constexpr Vec3 kNudge{0.01f};
/// How far from the attraction's centre the players spread after a show.
constexpr float kCheerRadius = 9;

PathCenter& GetPaths() {
    return *SceneCenterProcessor::path();
}

BuildingGoPath& GetWayIn(const SlotAbstractData& slot) {
    // The slot's index must have an entry here; at() throws if it has none.
    return *GetPaths().buildingPaths.at(static_cast<size_t>(slot.index));
}

/// Empty for a slot that is left by the way in.
Ref<BuildingGoPath> FindWayBack(const SlotAbstractData& slot) {
    const auto& paths = GetPaths().buildingBackPaths;
    return slot.index < std::ssize(paths) ? paths[static_cast<size_t>(slot.index)] : nullptr;
}

/// A fever, and a tap on the waiting attraction, each hurry its next visitor in.
float GetEntryTimeFactor(const SlotAbstractData& slot) {
    float factor = 1;
    // The two factors multiply, so a tap during a fever counts on top of it.
    if (FeverData::Instance().IsCurrentSceneInFever()) factor *= CitizenUtils::FEVER_SPEED_UP_RATE;
    const float sinceTap = TimeUtil::shareRealTimeSincePlay() - CitizenUtils::lastClickTime();
    if (CitizenUtils::lastClickSlotIndex() == slot.index &&
        sinceTap <= CitizenUtils::CLICK_SPEED_UP_TIME_INTERVAL_SEC) {
        factor *= CitizenUtils::CLICK_SPEED_UP_RATE;
    }
    return factor;
}

}  // namespace

void StateThinkTarget::Start() {
    // A target that was set beforehand is kept. If none can be found either, the visitor becomes a
    // passer-by.
    if (!_soul->targetBuilding) _soul->targetBuilding = BuildingUtils::RandomOneBuilding();
    _soul->SetMainPath(_soul->targetBuilding ? GetPaths().GetRandomMainPath() : GetPaths().GetRandomPassByPath());
    // Brings the body from its hidden waiting place to the start of the chosen path.
    _self->SetPosition(_soul->GetMainPath()->GetPosList().front());
    if (_soul->targetBuilding) {
        GoTo<StateGotoHall>();
    } else {
        GoTo<StateExit>(/*fromHall=*/false);
    }
}

void StateGotoHall::Start() {
    _self->SetPosition(_self->GetPosition() + kNudge);
    Walk(_soul->GetMainPath()->GetPosList(), {this, &StateGotoHall::WalkIn});
}

void StateGotoHall::WalkIn() {
    Walk(GetPaths().entryPath->GetPosList(), {this, &StateGotoHall::Arrive});
}

void StateGotoHall::Arrive() {
    PlayAnim(PlayerAnimConst::Idle);
    GoTo<StateWalkToQueue>();
}

void StateWalkToQueue::Start() {
    Walk(GetWayIn(GetSlot()).GetToQueuePath(), {this, &StateWalkToQueue::Arrive});
}

void StateWalkToQueue::Arrive() {
    PlayAnim(PlayerAnimConst::Idle);
    BuildingQueue& queue = GetSlot().GetQueue();
    // Fullness is checked on arrival, not when the target is chosen, since the queue may have
    // filled up during the walk.
    if (queue.GetIsQueueFull()) return GoTo<StateBackToHall>(/*isQueueFullBack=*/true);
    queue.AddPeopleToQueue(_soul->GetModel());
    GoTo<StateWaitingQueue>();
}

void StateWaitingQueue::OnRecycle() {
    BaseCitizenState::OnRecycle();
    // Back to the starting values, so that a reused state does not take its last visitor's place
    // for its own. With -1, the first valid place found always leads to MoveUp.
    _updateToCheck = false;
    _currentIndex = -1;
}

void StateWaitingQueue::Update() {
    if (_updateToCheck) CheckPosition();
}

void StateWaitingQueue::CheckPosition() {
    const int index = GetSlot().GetQueue().GetPeopleQueueIndex(_soul->GetModel());
    // No longer in the queue, so there is nothing left to wait for.
    if (index == -1) return GoTo<StateBackToHall>(/*isQueueFullBack=*/true);
    if (index != _currentIndex) return MoveUp(index);
    // Keeps Update checking until the visitor is first in line and the game can take it. The index
    // alone is not enough, as the first may have to wait for room.
    _updateToCheck = index != 0 || !CanEnter();
    if (!_updateToCheck) GoTo<StatePlayInBuilding>();
}

void StateWaitingQueue::MoveUp(int index) {
    _currentIndex = index;
    const BuildingGoPath& path = GetWayIn(GetSlot());
    // Places are spread evenly from the queue's start, where index 0 stands. If the greatest
    // length were 10, index 5 would stand halfway.
    const Vec3 place = glm::mix(path.queueStartTransform->GetPosition(), path.queueEndTransform->GetPosition(),
                                static_cast<float>(index) / BuildingManager::MAX_QUEUE_LENGTH);
    const auto arrive = [this] {
        PlayAnim(PlayerAnimConst::Idle);
        // The line may have moved during the walk, so the place is looked up again on arrival.
        CheckPosition();
    };
    Walk({&place, 1}, {this, arrive});
}

bool StateWaitingQueue::CanEnter() const {
    const BuildingGame& game = GetSlot().GetGame();
    // The slot can lose its building while people wait, hence the last test.
    return !game.GetNoFullLock() && !game.GetIsFull() && BuildingManager::Instance().GetBuilding(GetSlot().index);
}

void StatePlayInBuilding::OnRecycle() {
    BaseCitizenState::OnRecycle();
    // Ends the timer that Cheer starts, so that it does not outlast the visit to this attraction.
    _goNextTc.dispose();
}

void StatePlayInBuilding::Start() {
    const BuildingManager& buildings = BuildingManager::Instance();
    if (!buildings.GetBuilding(GetSlot().index)) {
        // It was taken away in the frame since the visitor was let in.
        GetSlot().GetQueue().RemovePeopleFromQueue(_soul->GetModel());
        return GoTo<StateBackToHall>(/*isQueueFullBack=*/true);
    }
    const Vec3 target = buildings.GetBuildingTransform(GetSlot().index).GetPosition();
    // The visitor keeps its place in the queue during this walk and gives it up in Enter. Until
    // then nobody behind it becomes first, so they go in one after another.
    Walk({&target, 1}, {this, &StatePlayInBuilding::Enter}, GetEntryTimeFactor(GetSlot()));
}

void StatePlayInBuilding::Enter() {
    _self->SetActive(false);
    // The game gets the visitor before the queue lets it go, so the next in line checks for room
    // only after this one has been handed over.
    GetSlot().GetGame().AddPeopleToQueue(_soul->GetModel());
    GetSlot().GetQueue().RemovePeopleFromQueue(_soul->GetModel());
    Dispatch(MEvent_CircusPeopleJoin{.sceneName = _soul->sceneName});
}

void StatePlayInBuilding::GamePlayEnd() {
    _self->SetActive(true);
    // A random point in the unit circle is scaled to the radius and laid on the ground plane:
    // (0.5, 0) becomes 4.5 units along x, with the height unchanged.
    const Vec2 offset = Random::InsideUnitCircle() * kCheerRadius;
    // The body has been at the attraction's centre since it went in.
    const Vec3 target = _self->GetPosition() + Vec3(offset.x, 0, offset.y);
    Walk({&target, 1}, {this, &StatePlayInBuilding::Cheer});
}

void StatePlayInBuilding::Cheer() {
    PlayAnim(PlayerAnimConst::Jump);
    _goNextTc.Start();
}

void StatePlayInBuilding::Leave() {
    PlayAnim(PlayerAnimConst::Idle);
    GoTo<StateBackToHall>(/*isQueueFullBack=*/false);
}

// The flag is true whenever the visitor leaves without having played: the queue was full, it lost
// its place, or the building was gone. After a show it is false.
void StateBackToHall::SetInitData(CitizenSoul& soul, Node& body, bool isQueueFullBack) {
    BaseCitizenState::SetInitData(soul, body);
    _isQueueFullBack = isQueueFullBack;
}

void StateBackToHall::Start() {
    const Ref<BuildingGoPath> wayBack = FindWayBack(GetSlot());
    const std::vector<Ref<Node>> way =
        wayBack ? wayBack->GetBackPath(!_isQueueFullBack) : GetWayIn(GetSlot()).GetBackPath(false);
    std::vector<Vec3> points;
    points.reserve(way.size());
    for (const Ref<Node>& point : way) points.push_back(point->GetPosition());
    Walk(points, {this, &StateBackToHall::Arrive});
}

void StateBackToHall::Arrive() {
    PlayAnim(PlayerAnimConst::Idle);
    GoTo<StateExit>(/*fromHall=*/true);
}

void StateExit::SetInitData(CitizenSoul& soul, Node& body, bool fromHall) {
    BaseCitizenState::SetInitData(soul, body);
    _fromHall = fromHall;
}

void StateExit::OnRecycle() {
    BaseCitizenState::OnRecycle();
    _fromHall = false;
}

void StateExit::Start() {
    // Taken as a copy, because the way out is appended below and the shared path must stay as it
    // is. A passer-by follows the main path that StateThinkTarget gave it.
    std::vector<Vec3> points = (_fromHall ? GetPaths().exitPath : _soul->GetMainPath())->GetPosList();
    if (_fromHall) {
        const std::vector<Vec3>& wayOut = GetPaths().GetRandomExitPath()->GetPosList();
        points.insert(points.end(), wayOut.begin(), wayOut.end());
    }
    _self->SetPosition(_self->GetPosition() + kNudge);
    // The callback is bound to the model, not to this state, because DestroyPeople recycles the
    // state while ending the visit. No further state follows.
    Walk(points, {_soul->GetModel().Get(), &CitizenModel::DestroyPeople});
}
