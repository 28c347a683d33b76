#pragma once

namespace ModuleList {

/// Creates the game's modules. Their order is the order in which processors hear an event, and the game relies on it.
void setup();

}  // namespace ModuleList
