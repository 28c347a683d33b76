#pragma once

#include "engine/core/Object.h"
#include "framework/module/ModuleEvent.h"

class BoxCollider;
class Node;

/// Asks to find the scene's path centre and building centre.
struct MEvent_SceneLoadCenter : ModuleEvent {};

/// Asks to load the attraction models of all slots.
struct MEvent_SceneLoadBuilding : ModuleEvent {};

/// Asks to create the visitor manager and start spawning visitors.
struct MEvent_SceneLoadCitizen : ModuleEvent {};

/// Asks to enable camera drag, zoom and tap ray casting.
struct MEvent_SceneInitControl : ModuleEvent {};

/// A tap whose ray hit a collider.
struct MEvent_SceneOnClick : ModuleEvent {
    Ref<BoxCollider> collider;
    Ref<Node> gameObject;
};

/// A tap that hit nothing.
struct MEvent_SceneClickEmpty : ModuleEvent {};

/// The player leaves the park: scene objects, pools, pop-ups and input are torn down.
struct MEvent_SceneUnload : ModuleEvent {};

/// Asks for the scene's cashier. Nothing sends or handles it.
struct MEvent_SceneLoadCashier : ModuleEvent {};
