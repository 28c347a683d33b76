/*
 * Plays an effect at the last click. A pooled one is used if there is one, else a new one is
 * loaded; 1500 ms after it is shown it goes to the pool. An effect still playing is not in the
 * pool, so quick clicks can have several at once.
 */
#include "shell/input/CursorUtils.h"

#include "engine/ui/Canvas.h"
#include "framework/pool/ObjectPool.h"
#include "framework/timer/TimeCounter.h"
#include "shell/input/DragScreenInput.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/UIContainer.h"

namespace {

constexpr const char* VFX_CLICK_PATH = "vfx/prefabs/vfx_ui_buildingclick_01";
constexpr std::string_view CLICK_BUILDING_VFX_KEY = "CLICK_BUILDING_VFX";
constexpr float kShowMilliseconds = 1500;

void PutAway(Node& effect) {
    LayerManager::uiContainer().RemovePopUp(effect, false);
    ObjectPool::Instance().Push(CLICK_BUILDING_VFX_KEY, Ref<Node>(&effect));
}

/// `position` is in canvas units from the centre of the screen.
void Show(Node& effect, Vec2 position) {
    LayerManager::uiContainer().AddPopUp(effect);
    // A pooled node may still have the place of its last click, so it is set each time.
    effect.SetLocalPosition(Vec3(position, 0));
    effect.SetLocalScale(Vec3(1));
    TimeCounter::Once(kShowMilliseconds, {&effect, [&effect] { PutAway(effect); }});
}

}  // namespace

void CursorUtils::PlayClickVfx() {
    DragScreenInput& input = DragScreenInput::Instance();
    // On a 1920 by 1080 screen at scale 2, a click at (1160, 740) gives (200, 200) / 2 = (100,
    // 100).
    const Vec2 position = (input.lastClickPos - glm::floor(Canvas::GetPixelRect().Center())) / Canvas::GetScaleFactor();
    if (const Ref<Node> pooled = ObjectPool::Instance().Get(CLICK_BUILDING_VFX_KEY)) return Show(*pooled, position);
    CommonUI::LoadUI(VFX_CLICK_PATH, {&input, [position](Node& effect) { Show(effect, position); }}, false, false);
}
