#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "shell/ui/LayerManager.h"

class SceneAbstractData;
class UIGuideMask;

/// What several steps know of the park, ask about it, or do alike.
namespace GuideUtils {

constexpr int kFirstBuilding = 100001;
constexpr int kFirstSlot = 0;
/// Where the camera stands to have that slot in the middle.
constexpr Vec2 kFirstSlotView{-31.6f, -68.8f};
/// How often a step looks for the HUD or an overlay that is still loading.
constexpr int kViewPollMilliseconds = 30;

/// The park in which the tutorial plays.
SceneAbstractData& GetPark();
/// False for an attraction that the park does not have, here and in `CanAfford`.
bool IsUnlocked(int buildingId);
bool CanAfford(int buildingId);
/// What stands on the first slot, or `kNoBuilding`.
int GetFirstSlotBuilding();

/// Whether a window is open or a view is on its way, other than one whose path contains `ignoreStr`.
bool IsWindowBusy(std::string_view ignoreStr = {});
/// Whether a view is on its way whose path starts so.
bool IsLoading(std::string_view path);
bool HasHUD();

/// Empty when it is not open.
template <typename View>
Ref<View> FindWindow() {
    return LayerManager::uiContainer().GetPopUpLayer().GetComponentInDirectChildren<View>();
}

/// With the arrow above it, and room at its sides.
void PointAtWideButton(UIGuideMask& mask, Node& button);
/// With room all around.
void PointAtHUDButton(UIGuideMask& mask, Node& button);

}  // namespace GuideUtils
