/*
 * Updates everything in loopList, then only the front quest of the queue, which leaves once it
 * reports completion.
 */
#include "framework/timer/CoreTimeManager.h"

#include <algorithm>

void CoreTimeManager::Add(Quest quest) {
    if (quest && std::ranges::find(_list, quest) == _list.end()) _list.push_back(std::move(quest));
}

void CoreTimeManager::removeFromList(const std::vector<Quest>& quests) {
    for (const Quest& quest : quests) Remove(quest);
}

void CoreTimeManager::Update() {
    // Copies, because a quest may change either list.
    for (const Quest& quest : std::vector(loopList)) quest->Update();
    if (_list.empty()) return;
    // Holding a copy keeps the quest alive, and the right one is removed, even if its update
    // changes the queue.
    const Quest first = _list.front();
    first->Update();
    if (first->IsCompleted()) Remove(first);
}
