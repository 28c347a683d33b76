#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"
#include "progression/guide/steps/BaseGuideStep.h"

class UIGuideMask;

/// "Click_First_Slot": darkens everything but a spotlight on the empty first slot, until its selection window opens.
/// The mask has no hole. Instead, only the park and its overlays take the pointer.
class GuidePlaceBuildingStep : public BaseGuideStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;
    void EndStep() override;
    void SetInFront(bool isInFront) override;

private:
    bool IsPointless() const override;
    void OnMaskUIOpen(ASEvent& event);
    void SearchTarget();
    /// Nothing in a park that lacks the effect's two objects.
    void SetEffect(bool isOn);

    Ref<UIGuideMask> _ui;
    bool _isSetTarget = false;
    std::optional<RenderTexture> _tmpRT;
};
