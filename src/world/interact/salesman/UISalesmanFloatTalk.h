#pragma once

#include "world/interact/UIInteractBubble.h"

/// The bubble over the salesman while he waits to make his offer.
class UISalesmanFloatTalk : public UIInteractBubble {};
