/*
 * Spreads a video service's notices to its listeners, with one shared loop that takes the
 * listener's method as a pointer.
 */
#include "engine/platform/RewardedVideoService.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Log.h"

RewardedVideoService& RewardedVideoService::Current() {
    return *Application::Current().GetServices().video;
}

template <typename Notice, typename... Args>
void RewardedVideoService::Notify(Notice notice, Args... args) {
    // Walks a copy, because a listener may add or remove listeners while it answers, which would
    // upset a loop over the list itself.
    for (RewardedVideoListener* listener : std::vector(_listeners)) {
        // An earlier listener may have removed this one, which may then be gone, so the pointer is
        // not followed before this check.
        if (std::ranges::find(_listeners, listener) == _listeners.end()) continue;
        Log::Guard(typeid(*listener), [&] { (listener->*notice)(args...); });
    }
}

void RewardedVideoService::NotifyReady(const std::string& placement) {
    Notify(&RewardedVideoListener::OnVideoReady, placement);
}

void RewardedVideoService::NotifyError(const std::string& message) {
    Notify(&RewardedVideoListener::OnVideoError, message);
}

void RewardedVideoService::NotifyStarted(const std::string& placement) {
    Notify(&RewardedVideoListener::OnVideoStarted, placement);
}

void RewardedVideoService::NotifyFinished(const std::string& placement, VideoResult result) {
    Notify(&RewardedVideoListener::OnVideoFinished, placement, result);
}
