#pragma once

#include <cstdint>

/// The clocks of the running application. The first four change only between frames.
namespace Time {

/// Seconds of game time that this frame covers. A stall or a stay in the background counts as one slow frame.
float Delta();
/// Seconds of game time since start-up.
double SinceStartup();
/// Seconds of game time since the current scene was loaded.
double SinceSceneLoad();
int64_t FrameCount();
/// Real seconds since start-up, the time in the background included.
double RealtimeSinceStartup();
/// The wall clock as Unix time. The player can set it to anything.
double UnixNow();

}  // namespace Time
