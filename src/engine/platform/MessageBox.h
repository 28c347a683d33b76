#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A box of the desktop's own, for what the player must read when the game's window cannot say it: a game that
/// cannot start, or progress that cannot be kept. It waits until the player closes it, or until the system asks the
/// game to end. False when there is no display to show it on, or nobody to close it, since the system has asked the
/// game to end already.
bool ShowMessageBox(const std::string& title, const std::string& text);

/// As many characters as a line of the box holds on a screen 720 pixels wide, in the font that SDL gives it under X11.
inline constexpr size_t kMessageBoxColumns = 60;

/// The box draws each line whole, however wide, so its text is broken to fit: at a space, after a folder's slash, and
/// inside a word that a line cannot hold.
std::string WrapForMessageBox(std::string_view text);
