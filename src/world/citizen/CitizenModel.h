#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "world/citizen/CitizenSoul.h"

class Animation;
struct CitizenResConfigData;

inline namespace Citizen {
inline namespace fsm {
class BaseCitizenState;
}
}  // namespace Citizen

/// The clips of a visitor's model.
namespace PlayerAnimConst {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Walk = "walk";
inline constexpr std::string_view Jump = "jump";

/// All models name their clips alike.
constexpr std::string_view GetAnimName(std::string_view animConst, std::string_view /*cfgName*/) {
    return animConst;
}
}  // namespace PlayerAnimConst

/// The body of a visitor. It is pooled, and gets a new soul for every visit.
class CitizenModel : public Component {
public:
    CitizenModel();
    ~CitizenModel() override;

    /// Begins the visit.
    void RunState();
    /// Ends it, and asks the manager to take the body away.
    void DestroyPeople();
    void PlayAnim(std::string_view animConst);
    void HandleQueueChanged();
    void HandleGamePlayEnd();

    /// Both are null between visits.
    std::unique_ptr<CitizenSoul> soul;
    std::unique_ptr<BaseCitizenState> currentState;
    const CitizenResConfigData* cfg = nullptr;
    Ref<Animation> anim;
    Ref<Node> shadow;
    /// Only for those whom a tap on the hall brought.
    Ref<Node> fire;

protected:
    void Update() override;
};
