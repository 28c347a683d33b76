#pragma once

#include "engine/core/Object.h"

class Node;
class UIModelBlind;

/// Keeps `view` over a slot, `height` canvas units above its anchor, and on top of the other overlays.
Ref<UIModelBlind> ShowOverSlot(Node& view, int slotIndex, float height);
/// Whether the slot's attraction is in the middle of a show.
bool IsSlotPlaying(int slotIndex);
