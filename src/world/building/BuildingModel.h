#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

class Animation;
class BuildingModel;
class BuildingAbstractData;
class SlotAbstractData;

inline namespace Building {
inline namespace fsm {
class BaseBuildingState;
}
}  // namespace Building

/// The clips of an attraction's model.
namespace BuildingAnimConst {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Faster = "fast_run";
inline constexpr std::string_view Click = "all_click";
}  // namespace BuildingAnimConst

/// What an attraction's states share with each other and with those who handle taps.
struct BuildingShareData {
    Ref<BuildingModel> model;
    bool isPlaying = false;
    /// The real time that the next automatic tip is counted from, or -1 before the first show.
    float lastTipRecordTime = -1;
};

/// The attraction that stands on a slot. It waits for visitors and plays shows in turn.
class BuildingModel : public Component {
public:
    /// `model` is the attraction's instantiated template, a child of this component's node.
    BuildingModel(Ref<Node> model, SlotAbstractData& slot);
    ~BuildingModel() override;

    /// Starts waiting for visitors.
    void RunState();
    void PlayStatusAnim(std::string_view animName);
    void PlayClickAnim();

    Ref<Node> realGo;
    SlotAbstractData* slotData;
    BuildingAbstractData* buildingData;
    BuildingShareData shareData;
    std::unique_ptr<BaseBuildingState> currentState;
    /// The status clips and the tap clip.
    Ref<Animation> anim;
    Ref<Animation> animClick;

protected:
    void Update() override;
};
