/*
 * Runs one visit on a reusable body: RunState gives it the first state, Update steps whichever
 * state is current, and DestroyPeople ends the visit. News from the queue or the game is passed on
 * to the current state.
 */
#include "world/citizen/CitizenModel.h"

#include "engine/anim/Animation.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/CitizenResConfig.h"
#include "world/citizen/CitizenEvents.h"
#include "world/citizen/CitizenStates.h"

CitizenModel::CitizenModel() = default;
CitizenModel::~CitizenModel() = default;

void CitizenModel::RunState() {
    currentState = TakeState<StateThinkTarget>(*soul, GetNode());
}

void CitizenModel::DestroyPeople() {
    // The state goes before the soul because it refers to it; the event comes last because its
    // listener pools this body.
    RecycleState(std::move(currentState));
    ObjectPool::Instance().Push(CitizenSoul::GetPoolKey(), std::unique_ptr<Object>(std::move(soul)));
    Dispatch(MEvent_CitizenRemove{.model = this});
}

void CitizenModel::PlayAnim(std::string_view animConst) {
    if (anim && cfg) anim->Play(PlayerAnimConst::GetAnimName(animConst, cfg->name));
}

void CitizenModel::HandleQueueChanged() {
    if (currentState) currentState->SomeOneQuit();
}

void CitizenModel::HandleGamePlayEnd() {
    if (currentState) currentState->GamePlayEnd();
}

void CitizenModel::Update() {
    StepState(currentState);
}
