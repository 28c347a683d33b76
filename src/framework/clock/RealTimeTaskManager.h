#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/clock/BaseRealTimeTask.h"
#include "framework/singleton/MonoSingleton.h"

/// Notifies tasks as they fall due, and keeps each within its length of now whatever the clock does. It saves nothing:
/// owners keep the end times and add their tasks again after a load.
class RealTimeTaskManager : public MonoSingleton<RealTimeTaskManager> {
public:
    void Add(std::shared_ptr<BaseRealTimeTask> task);
    bool HasTask(const BaseRealTimeTask* task) const;

    /// The pending tasks that are a `T`, in the order in which they were added.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetTask() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& task : _taskList) {
            if (auto match = std::dynamic_pointer_cast<T>(task)) matches.push_back(std::move(match));
        }
        return matches;
    }

protected:
    void Update() override;

private:
    static constexpr float _UPDATE_INTERVAL = 0.5f;

    std::vector<std::shared_ptr<BaseRealTimeTask>> _taskList;
    std::optional<float> _lastTime;
};
