/*
 * Updates the listed frames while the world clock runs, and those that keep playing even while it
 * stands.
 */
#include "framework/timer/WorldTimeManager.h"

#include <algorithm>

void WorldTimeManager::Add(Ref<ITimeFrame> frame) {
    if (frame && std::ranges::find(_list, frame) == _list.end()) _list.push_back(std::move(frame));
}

void WorldTimeManager::SetPlaying(bool playing) {
    // Setting the state it already has calls nothing.
    if (std::exchange(_isPlaying, playing) != playing) onTimeStatusChange(playing);
}

void WorldTimeManager::Update() {
    std::erase_if(_list, [](const auto& frame) { return !frame; });
    // A copy, because an update may change the list.
    for (const Ref<ITimeFrame>& frame : std::vector(_list)) {
        // Tested again after the sweep, because an earlier update in this pass may have destroyed
        // this frame.
        if (frame && (_isPlaying || frame->keepPlaying())) frame->Update();
    }
}
