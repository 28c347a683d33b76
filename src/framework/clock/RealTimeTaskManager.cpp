/*
 * Holds pending tasks and, about twice a second, pulls their ends back within their lengths, takes
 * out those that are due and then notifies them. Both steps use one reading of the wall clock,
 * while the pace comes from real time, which a changed wall clock does not disturb.
 */
#include "framework/clock/RealTimeTaskManager.h"

#include <algorithm>

#include "engine/core/Log.h"

void RealTimeTaskManager::Add(std::shared_ptr<BaseRealTimeTask> task) {
    task->KeepWithinLength(TimeUtil::GetCurrentSec2019());
    _taskList.emplace_back(std::move(task))->StartNotify();
}

bool RealTimeTaskManager::HasTask(const BaseRealTimeTask* task) const {
    return std::ranges::any_of(_taskList, [task](const auto& listed) { return listed.get() == task; });
}

void RealTimeTaskManager::Update() {
    const float realTime = TimeUtil::shareRealTimeSincePlay();
    if (_lastTime && realTime - *_lastTime <= _UPDATE_INTERVAL) return;
    _lastTime = realTime;

    const int64_t now = TimeUtil::GetCurrentSec2019();
    // EndMovedNotify runs inside this walk, so an override must not add tasks from there.
    for (const auto& task : _taskList) task->KeepWithinLength(now);
    const auto isDue = [now](const auto& task) { return now >= task->endTime; };
    std::vector<std::shared_ptr<BaseRealTimeTask>> due;
    // Both passes test against the same `now`, so exactly the tasks that are erased get notified.
    // Erasing first lets EndNotify add tasks without disturbing a walk over the list.
    std::ranges::copy_if(_taskList, std::back_inserter(due), isDue);
    std::erase_if(_taskList, isDue);
    // Each on its own: they have all left the list, so one failure must not cost the player the others.
    for (const auto& task : due) Log::Guard(typeid(*task), [&] { task->EndNotify(); });
}
