#pragma once

#include <string>

/// A box of the desktop's own, for what the player must read when the game's window cannot say it: a game that
/// cannot start, or progress that cannot be kept. It waits until the player closes it. False when there is no
/// display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& text);
