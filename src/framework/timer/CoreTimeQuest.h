#pragma once

#include <vector>

#include "engine/core/Callback.h"

/// Work that is done a little at each update.
class CoreTimeQuest {
public:
    virtual ~CoreTimeQuest() = default;

    virtual void Update() = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsNeedSave() const { return false; }
};

inline namespace MossCore {
inline namespace interact {

/// Runs one action per update, and completes at the update after the last.
class CoreTimeEventsQuest : public CoreTimeQuest {
public:
    explicit CoreTimeEventsQuest(std::vector<Callback<>> stepList) : _stepList(std::move(stepList)) {}

    void Update() override {
        _isCompleted = _index == _stepList.size();
        if (!_isCompleted) _stepList[_index++]();
    }
    bool IsCompleted() const override { return _isCompleted; }

private:
    std::vector<Callback<>> _stepList;
    size_t _index = 0;
    bool _isCompleted = false;
};

}  // namespace interact
}  // namespace MossCore
