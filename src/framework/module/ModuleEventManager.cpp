/*
 * Routes an event by its type to that type's signal, then to the signal that hears everything.
 */
#include "framework/module/ModuleEventManager.h"

#include "engine/Application.h"

ModuleEventManager& ModuleEventManager::Instance() {
    return AppLocal<ModuleEventManager>();
}

void ModuleEventManager::addEvent(EventType type, ModuleDelegate handler) {
    _dict[type].Add(std::move(handler));
}

void ModuleEventManager::removeEvent(EventType type) {
    _dict.erase(type);
}

void ModuleEventManager::dispatchEvent(const AnyEvent& event) {
    // Looking up with find leaves no empty signal behind for a type that nobody listens to.
    if (const auto handlers = _dict.find(event.GetType()); handlers != _dict.end()) handlers->second(event);
    ReceiveHandler(event);
}

void ZellFrame::Dispatch(const AnyEvent& event) {
    ModuleEventManager::Instance().dispatchEvent(event);
}
