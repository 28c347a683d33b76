#pragma once

#include "engine/core/Callback.h"

class Node;

/// Makes a small overlay spring up, and calls `onEnd` when it has been seen for long enough. Playing it again starts
/// both over.
void PlayPopAnimation(Node& part, Callback<> onEnd);
