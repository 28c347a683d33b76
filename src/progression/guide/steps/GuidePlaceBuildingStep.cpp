/*
 * Guides the player to the empty first slot by rendering a spotlight through a separate camera
 * into a texture that the mask view shows. The slot's marker and the mask may turn up in either
 * order, so both events lead to `SearchTarget`, which sets everything up once. While the step
 * runs, pointer input is limited to the world layer, slot clicks are filtered and dragging is off;
 * `EndStep` has to restore all three.
 */
#include "progression/guide/steps/GuidePlaceBuildingStep.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/guide/GuideBlockFilter.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/steps/GuideUtils.h"
#include "shell/input/DragScreenInput.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "world/building/BuildingEvents.h"
#include "world/building/overlay/UIBuildingNoPlace.h"
#include "world/scene/SlotSaveData.h"

namespace {

constexpr float _TWEEN_INTERVAL = 1;
constexpr float kArrowHeight = 198;

// Works through a `CanvasGroup` on each child of the canvas, adding one where it is absent.
// Passing `false` lets every layer take the pointer again, whatever its group was set to before.
void LetOnlyWorldTakePointer(bool only) {
    const UIContainer& layers = LayerManager::uiContainer();
    for (const auto& layer : layers.canvas->GetNode().GetChildren()) {
        Ref<CanvasGroup> group = layer->GetComponent<CanvasGroup>();
        if (!group) group = layer->AddComponent<CanvasGroup>();
        group->blocksPointer = !only || layer.get() == &layers.GetWorldLayer();
    }
}

}  // namespace

void GuidePlaceBuildingStep::StartStep() {
    if (SkipIfPointless()) return;
    Listen(GuideEvent::On_Mask_Opened, {this, &GuidePlaceBuildingStep::OnMaskUIOpen});
    Dispatch(MEvent_GuideUIMaskOpen{});
    LetOnlyWorldTakePointer(true);
    GuideBlockFilter::Instance().SetBlockSlotClick(true, GuideUtils::kFirstSlot);
    // A player who dragged the spotlight off the screen would be left in the dark.
    DragScreenInput::Instance().dragEnable = false;
}

void GuidePlaceBuildingStep::DoTrigger(const AnyEvent& event) {
    // If this comes before the mask, the search returns without a target, and `OnMaskUIOpen`
    // repeats it.
    if (event.Is<MEvent_BuildingSlotNoPlaceInited>()) SearchTarget();
    if (event.Is<MEvent_BuildingUISelectOpened>()) EndStep();
}

void GuidePlaceBuildingStep::EndStep() {
    // An engaged texture means that the effect is on. It is empty when no marker was found or the
    // park lacks the effect's objects.
    if (_tmpRT) SetEffect(false);
    GuideBlockFilter::Instance().SetBlockSlotClick(false);
    LetOnlyWorldTakePointer(false);
    DragScreenInput::Instance().dragEnable = true;
    Dispatch(MEvent_GuideUIMaskClose{});
    GoNext();
}

void GuidePlaceBuildingStep::SetInFront(bool isInFront) {
    // A window that has come up must be answerable.
    LetOnlyWorldTakePointer(isInFront);
}

bool GuidePlaceBuildingStep::IsPointless() const {
    // A building that is still locked could not be placed, so the step is skipped then too.
    return GuideUtils::GetFirstSlotBuilding() != SlotSaveData::kNoBuilding ||
           !GuideUtils::IsUnlocked(GuideUtils::kFirstBuilding);
}

void GuidePlaceBuildingStep::OnMaskUIOpen(ASEvent& event) {
    _ui = event.data.As<UIGuideMask>();
    SearchTarget();
}

void GuidePlaceBuildingStep::SearchTarget() {
    // The target is set once; later marker events must not move the camera or rebuild the texture.
    if (_isSetTarget || !_ui) return;
    const auto markers = LayerManager::uiContainer().GetWorldLayer().GetComponentsInChildren<UIBuildingNoPlace>();
    const auto marker = std::ranges::find(markers, GuideUtils::kFirstSlot, &UIBuildingNoPlace::slotIndex);
    if (marker == markers.end()) return;

    _isSetTarget = true;
    _ui->SetTarget(&(*marker)->GetNode());
    // The view keeps the marker as its target, while the mask inside it gets none and so has no
    // hole.
    _ui->mask->SetTarget(nullptr);
    _ui->arrowOffsetY = kArrowHeight;
    UIModelBlind::Attach(*_ui->objLitMarker, (*marker)->modelBlind->modelTransform);
    DragScreenInput::Instance().MoveTo(GuideUtils::kFirstSlotView.x, GuideUtils::kFirstSlotView.y, _TWEEN_INTERVAL);
    SetEffect(true);
}

// The step owns the texture, and the camera and the image get only plain pointers to it. Switching
// off sets both to null, which has to happen before the step goes away.
void GuidePlaceBuildingStep::SetEffect(bool isOn) {
    const Node& top = Scene::Current().GetTop();
    const Ref<Node> camera = top.Find("FxCamera");
    const Ref<Node> spotlight = top.Find("First_Slot_Guide");
    _tmpRT.reset();
    // Leaves the texture empty, so `EndStep` will not try to switch off an effect that never
    // began.
    if (!camera || !spotlight) return;

    // The texture takes the canvas's size in pixels at this moment.
    RenderTexture* texture = isOn ? &_tmpRT.emplace(Canvas::GetPixelRect().Size()) : nullptr;
    camera->GetComponent<Camera>()->targetTexture = texture;
    camera->SetActive(isOn);
    spotlight->SetActive(isOn);
    _ui->rawImageFx->texture = texture;
    _ui->rawImageFx->GetNode().SetActive(isOn);
}
