/*
 * Puts faces over nodes of the park and takes them back into a pool. Show reuses a pooled bubble
 * or loads the template, and either way the same lambda sets it up and adds it to `_uiList`. The
 * other methods work on that list alone.
 */
#include "world/satisfaction/FaceBubbles.h"

#include <algorithm>

#include "framework/clock/TimeUtil.h"
#include "framework/pool/ObjectPool.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/UIContainer.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "world/satisfaction/UISatisfactionBubble.h"

namespace {

constexpr const char* UI_SATIS_PATH = "UI/satisfaction/SceneSatisfactionBubble";
constexpr float faceBubbleShowTimeSec = 5;
constexpr int kPooledBubbles = 10;

void Hide(const Ref<UISatisfactionBubble>& bubble) {
    // A pooled bubble must not go on pointing at the node it last followed.
    bubble->modelBlind->modelTransform = nullptr;
    bubble->GetNode().SetActive(false);
    ObjectPool::Instance().Push(bubble->GetObjPoolKey(), Ref<Node>(&bubble->GetNode()), true);
}

}  // namespace

void FaceBubbles::Show(const std::string& icon, Node& target, float offsetY) {
    // The start time is taken when the face is asked for, so time spent loading counts towards its
    // five seconds.
    const auto show = [this, icon, followed = Ref<Node>(&target), offsetY,
                       now = TimeUtil::shareRealTimeSincePlay()](Node& view) {
        const Ref<UISatisfactionBubble> bubble = view.GetComponent<UISatisfactionBubble>();
        bubble->startTime = now;
        bubble->SetContent(faceBubbleShowTimeSec, icon);
        // Must be set before the bubble joins `_uiList`, since IsShownOver and CanHide both
        // dereference it.
        bubble->modelBlind = UIModelBlind::Attach(view, followed, {0, offsetY});
        _uiList.push_back(bubble);
        LayerManager::uiContainer().AddWorld(view);
        view.SetActive(true);
    };

    ObjectPool& pool = ObjectPool::Instance();
    const std::string_view key = UISatisfactionBubble::GetPoolKey();
    if (!pool.HasLimit(key)) pool.SetLimit(key, kPooledBubbles);
    if (const Ref<Node> pooled = pool.Get(key)) return show(*pooled);
    CommonUI::LoadUI(UI_SATIS_PATH, {this, show}, false, false);
}

bool FaceBubbles::IsShownOver(const Node& target) const {
    return std::ranges::any_of(_uiList,
                               [&](const auto& bubble) { return bubble->modelBlind->modelTransform == &target; });
}

void FaceBubbles::HideFinished() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    // Hide only switches the node off. The erase below takes that as its mark, so the vector does
    // not change while it is being walked.
    for (const Ref<UISatisfactionBubble>& bubble : _uiList) {
        if (bubble->CanHide(now)) Hide(bubble);
    }
    std::erase_if(_uiList, [](const auto& bubble) { return !bubble->GetNode().IsActive(); });
}

void FaceBubbles::HideAll() {
    std::ranges::for_each(_uiList, Hide);
    _uiList.clear();
}
