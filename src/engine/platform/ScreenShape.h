#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// Reads "720x1280". Throws `std::invalid_argument` on anything else, or on a size that cannot be drawn.
Vec2 ParseScreenSize(std::string_view text);

/// The largest portrait window, up to the canvas's own size, that sits well on a desktop of that size.
Vec2 ChooseWindowSize(Vec2 desktop);

/// The whole pixels that the game covers in a window of that size. A window wider than 3:4 gets side bars.
Rect FitScreen(Vec2 window);
