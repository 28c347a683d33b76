/*
 * Reads the clocks through the current application, which must exist. Game time and the frame
 * count come from its stored frame time, while real time and Unix time are asked for at each call.
 */
#include "engine/core/Time.h"

#include "engine/Application.h"
#include "engine/platform/Clock.h"

namespace Time {

float Delta() {
    return Application::Current().GetFrameTime().delta;
}

double SinceStartup() {
    return Application::Current().GetFrameTime().sinceStartup;
}

double SinceSceneLoad() {
    return Application::Current().GetFrameTime().sinceSceneLoad;
}

int64_t FrameCount() {
    return Application::Current().GetFrameTime().count;
}

double RealtimeSinceStartup() {
    return Application::Current().GetRealtime();
}

double UnixNow() {
    return Application::Current().GetServices().clock->UnixTime();
}

}  // namespace Time
