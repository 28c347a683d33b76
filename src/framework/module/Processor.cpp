/*
 * Subscribes a processor's route table to the event bus and leads each arriving event back to its
 * handler.
 */
#include "framework/module/Processor.h"

#include <algorithm>

void Processor::RegistModule(Ref<Module> module) {
    _module = std::move(module);
    // Stored before subscribing, because receivedModuleEvent looks events up in this table.
    _routes = listenModuleEvents();
    for (const EventRoute& route : _routes) {
        ModuleEventManager::Instance().addEvent(route.type, {this, &Processor::receivedModuleEvent});
        eventList.push_back(FullTypeName(*route.type));
    }
}

void Processor::receivedModuleEvent(const AnyEvent& event) {
    const auto route = std::ranges::find(_routes, event.GetType(), &EventRoute::type);
    if (route != _routes.end()) route->handler(event);
}
