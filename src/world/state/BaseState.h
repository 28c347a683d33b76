#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "framework/pool/ObjectPool.h"

/// One state of a machine that takes a step a frame. `Family` is the base of that machine's states. They are pooled,
/// so one object serves many owners over time.
template <typename Family>
class BaseState : public Object, public IRecycle {
public:
    /// `Start` on the first call, `Update` from then on.
    void BaseUpdate() { std::exchange(_isFirstFrame, false) ? Start() : Update(); }

    void OnReUse() override {}
    void OnRecycle() override {
        nextState = nullptr;
        _isFirstFrame = true;
    }
    virtual std::string_view GetObjPoolKey() const = 0;

    /// Set when the state is finished. It takes over after this state's next step.
    std::unique_ptr<Family> nextState;

protected:
    virtual void Start() {}
    virtual void Update() {}

private:
    bool _isFirstFrame = true;
};

/// A pooled `State`, or else a new one, set up with `data`.
template <typename State, typename... Data>
std::unique_ptr<State> TakeState(Data&&... data) {
    std::unique_ptr<State> state = ObjectPool::Instance().Get<State>(State::GetPoolKey());
    if (!state) state = std::make_unique<State>();
    state->SetInitData(std::forward<Data>(data)...);
    return state;
}

template <typename Family>
void RecycleState(std::unique_ptr<Family> state) {
    const std::string_view key = state->GetObjPoolKey();
    ObjectPool::Instance().Push(key, std::unique_ptr<Object>(std::move(state)));
}

/// Runs one step of `current`, if there is one, and replaces it when it is finished.
template <typename Family>
void StepState(std::unique_ptr<Family>& current) {
    if (!current) return;
    current->BaseUpdate();
    if (!current->nextState) return;
    std::unique_ptr<Family> next = std::move(current->nextState);
    RecycleState(std::exchange(current, std::move(next)));
}
