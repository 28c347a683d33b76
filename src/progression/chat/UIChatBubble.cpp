/*
 * Shows one line over a speaker and tells its owner when the line is done. ShowOver attaches and
 * activates the bubble, SetContent then gives it the words and their lifetime, and the owner polls
 * CanHide before it calls Hide and CallHide. Meanwhile LateUpdate switches the body alone, to keep
 * overlapping bubbles from being read together.
 */
#include "progression/chat/UIChatBubble.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/ui/Typewriter.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIModelBlind.h"

template class ComponentType<UIChatBubble>;

void UIChatBubble::ShowOver(Ref<Node> speaker, Vec2 offset) {
    modelBlind = UIModelBlind::Attach(GetNode(), std::move(speaker), offset);
    GetNode().SetActive(true);
    LayerManager::uiContainer().AddWorld(GetNode());
}

void UIChatBubble::Hide() {
    // Makes IsOver false for this speaker, who may then be given another line.
    modelBlind->modelTransform = nullptr;
    GetNode().SetActive(false);
}

bool UIChatBubble::IsOver(const Node& speaker) const {
    return modelBlind->modelTransform.Get() == &speaker;
}

void UIChatBubble::SetContent(float remainTime, std::string_view content, Callback<> callback) {
    _typewriter->Play(content);
    // Twenty letters at 0.2 seconds each give 4 seconds. Play comes first so that the letters
    // counted are those of the new line.
    _remainTime = static_cast<float>(textContent->GetTextLayout().GetLetters().size()) * remainTime;
    _onHide = std::move(callback);
}

bool UIChatBubble::CanHide(float curTime) const {
    if (!GetNode().IsActive()) return false;
    const Ref<Node>& speaker = modelBlind->modelTransform;
    return startTime + _remainTime < curTime || !speaker || !speaker->IsActive();
}

void UIChatBubble::CallHide() {
    // The callback is taken out before it runs, so it cannot run twice, and one that it sets
    // itself is kept.
    std::exchange(_onHide, nullptr)();
}

void UIChatBubble::Bind(Fields& fields) {
    BIND_FIELDS(fields, textContent, _typewriter, _body);
}

void UIChatBubble::LateUpdate() {
    // Two visitors side by side would talk over each other. The later line keeps its time, unseen.
    const bool isClear = !CoversAnEarlierLine();
    // The bubble's own node stays active, so this check goes on and can bring the body back.
    if (_body->IsActive() != isClear) _body->SetActive(isClear);
}

bool UIChatBubble::IsShown() const {
    return textContent->GetNode().IsActiveInHierarchy();
}

bool UIChatBubble::CoversAnEarlierLine() const {
    const Rect words = textContent->GetNode().GetWorldRect();
    // The world layer lists the later followers above the earlier ones.
    for (const auto& view : GetNode().GetParent()->GetChildren()) {
        // The siblings after this one hold later lines, which give way themselves, so the search
        // ends here.
        if (view.get() == &GetNode()) return false;
        const UIChatBubble* other = view->FindComponent<UIChatBubble>();
        const bool meets = other && other->IsShown() && words.Overlaps(other->textContent->GetNode().GetWorldRect());
        if (meets) return true;
    }
    return false;
}
