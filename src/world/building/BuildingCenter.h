#pragma once

#include <vector>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Node.h"

class Animation;

/// The places of a park that the game builds on, points at or lets the player tap.
class BuildingCenter : public Component {
public:
    /// Throws for a slot that has none.
    Ref<Node> GetAnchor(int slotIndex) const { return buildingAnchors.at(static_cast<size_t>(slotIndex)); }

    /// By slot: its tap target.
    std::vector<Ref<BoxCollider>> slotColliders;
    /// By slot: the parent of its attraction, and what overlays follow.
    std::vector<Ref<Node>> buildingAnchors;

    /// The main hall: its tap target, its clips "click" and "idle", and what its overlays follow.
    Ref<BoxCollider> mainBuilding;
    Ref<Animation> animMainBuilding;
    Ref<Node> mainBuildingPos;

    /// The loudspeaker.
    Ref<Node> transSpeaker;
    Ref<Animation> animSpeaker;

    /// In a park that is authored with `isHideUI`, the fourth tap on this brings the interface back.
    Ref<Node> uiResumeCube;
    bool isHideUI = false;
    int hideUITimes = 0;

protected:
    void Bind(Fields& fields) override;
};
