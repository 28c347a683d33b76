#pragma once

#include <memory>
#include <vector>

#include "framework/singleton/MonoSingleton.h"
#include "framework/timer/CoreTimeQuest.h"

/// Works through quests one at a time, with one update per frame.
class CoreTimeManager : public MonoSingleton<CoreTimeManager> {
public:
    using Quest = std::shared_ptr<CoreTimeQuest>;

    /// Ignores null and what is listed already.
    void Add(Quest quest);
    void Remove(const Quest& quest) { std::erase(_list, quest); }
    void removeFromList(const std::vector<Quest>& quests);

    /// Updated every frame, ahead of the queue, and never removed.
    std::vector<Quest> loopList;

protected:
    void Update() override;

private:
    std::vector<Quest> _list;
};
