/*
 * Strikes awaited event types off a list as the bus reports them, and calls the completion
 * callback when the last one goes. StartWaiting subscribes to ReceiveHandler, so Receive sees
 * every event and has to filter.
 */
#include "framework/module/WaitingModuleEvent.h"

#include <algorithm>

#include "engine/scene/Node.h"

void WaitingModuleEvent::StartWaiting() {
    _go = Node::Create("WaitingForModuleEvent");
    _go->KeepAcrossScenes();
    const auto panel = _go->AddComponent<WaitingModulePanel>();
    // Both lists start equal and only waitingList shrinks, so the panel shows progress against the
    // full set.
    panel->allList = panel->waitingList = GetEventList();
    ModuleEventManager::Instance().ReceiveHandler.Add(this, &WaitingModuleEvent::Receive);
}

std::vector<std::string> WaitingModuleEvent::GetEventList() const {
    std::vector<std::string> names;
    for (const EventType type : _typeList) names.push_back(FullTypeName(*type));
    return names;
}

void WaitingModuleEvent::Await(EventType type) {
    if (std::ranges::find(_typeList, type) == _typeList.end()) _typeList.push_back(type);
}

void WaitingModuleEvent::Receive(const AnyEvent& event) {
    // An event that is not awaited, or a repeat of one already seen, erases nothing and ends here.
    if (std::erase(_typeList, event.GetType()) == 0) return;
    _go->GetComponent<WaitingModulePanel>()->waitingList = GetEventList();
    if (!_typeList.empty()) return;

    ModuleEventManager::Instance().ReceiveHandler.Remove(this);
    _go->Destroy();
    // Last, because a handler may destroy this waiter.
    _sendCompleted();
}
