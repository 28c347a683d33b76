#pragma once

#include <span>

#include "engine/core/Callback.h"
#include "world/citizen/CitizenModel.h"
#include "world/state/BaseState.h"

class Tween;

inline namespace Citizen {
inline namespace fsm {

/// A stage of a visit, and the walking that all of them share.
class BaseCitizenState : public BaseState<BaseCitizenState> {
public:
    void SetInitData(CitizenSoul& soul, Node& body);
    /// Somebody left the queue or the attraction that the visitor is in.
    virtual void SomeOneQuit() {}
    /// The show is over, or the attraction was taken away.
    virtual void GamePlayEnd() {}
    /// Stops the body too.
    void OnRecycle() override;
    std::string_view GetObjPoolKey() const override { return "BaseCitizenState"; }

protected:
    template <typename State, typename... Flags>
    void GoTo(Flags... flags) {
        nextState = TakeState<State>(*_soul, *_self, flags...);
    }

    /// From where the body stands through `points`, in place of any walk that it is on. `timeFactor` scales the time
    /// that this takes at the soul's speed.
    void Walk(std::span<const Vec3> points, Callback<> onArrival, float timeFactor = 1);
    void PlayAnim(std::string_view animConst) const { _soul->GetModel()->PlayAnim(animConst); }
    SlotAbstractData& GetSlot() const { return *_soul->targetBuilding; }

    /// The body.
    Ref<Node> _self;
    Ref<CitizenSoul> _soul;

private:
    /// Kept, because finding it by its target would search the walks of the whole crowd.
    Ref<Tween> _walk;
};

}  // namespace fsm
}  // namespace Citizen
