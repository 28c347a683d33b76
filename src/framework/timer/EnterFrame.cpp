#include "framework/timer/EnterFrame.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "framework/singleton/MonoSingleton.h"

/// Drives the list. The first scene places it to fix its turn in the frame; without one, the first `add` makes it.
class EnterFrameBehaviour : public MonoSingleton<EnterFrameBehaviour> {
protected:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
    void Update() override { EnterFrame::Update(); }
    void OnDestroy() override { EnterFrame::removeAll(); }
};

template class ComponentType<EnterFrameBehaviour>;

namespace {

/// Removing leaves a gap, closed before the next pass, so that the pass under way keeps its place.
std::vector<Ref<IFrame>>& List() {
    return AppLocal<std::vector<Ref<IFrame>>>();
}

}  // namespace

void EnterFrame::add(IFrame* frame) {
    EnterFrameBehaviour::Instance();
    auto& list = List();
    if (frame && std::ranges::find(list, frame, &Ref<IFrame>::Get) == list.end()) list.emplace_back(frame);
}

void EnterFrame::remove(const IFrame* frame) {
    auto& list = List();
    if (const auto listed = std::ranges::find(list, frame, &Ref<IFrame>::Get); listed != list.end()) *listed = nullptr;
}

void EnterFrame::removeAll() {
    std::ranges::fill(List(), Ref<IFrame>());
}

void EnterFrame::Update() {
    auto& list = List();
    std::erase_if(list, [](const auto& frame) { return !frame; });
    for (size_t i = 0; i < list.size(); ++i) {
        if (IFrame* frame = list[i].Get()) frame->Update();
    }
}
