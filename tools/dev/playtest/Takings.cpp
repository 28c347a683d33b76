#include "dev/playtest/Takings.h"

#include <algorithm>
#include <cmath>

#include "framework/module/ModuleEventManager.h"
#include "world/building/BuildingEvents.h"
#include "world/scene/SceneData.h"

void Takings::Watch() {
    _cash = SceneData::Current().cash();
    ModuleEventManager::Instance().ReceiveHandler.Add(this, &Takings::Hear);
}

void Takings::Sample(double now) {
    // Long enough to smooth a fever out, and shorter in a young park, which grows by the minute.
    constexpr double kLongestMemory = 300;
    constexpr double kMemoryShare = 0.25;
    _readings.push_back({now, _total});
    while (now - _readings.front().time > std::min(kLongestMemory, now * kMemoryShare)) _readings.pop_front();
}

double Takings::GetRate() const {
    if (_readings.empty() || _readings.back().time == _readings.front().time) return 1;
    const Reading &first = _readings.front(), &last = _readings.back();
    return std::max(1.0, (last.total - first.total) / (last.time - first.time));
}

void Takings::Hear(const AnyEvent& event) {
    // An event is heard after its handlers, and after the requests to save that follow each change of the money.
    if (const double cash = SceneData::Current().cash(); cash != _cash) {
        _lastChange = cash - std::exchange(_cash, cash);
        _spending -= std::min(_lastChange, 0.0);
        _hasSeenFraction |= cash != std::floor(cash);
    }
    if (const auto* show = event.As<MEvent_BuildingEarnMoney>()) Credit(show->slotIndex);
    if (const auto* tip = event.As<MEvent_SlotEarnTip>()) Credit(tip->slot->index);
}

void Takings::Credit(int slot) {
    _total += _lastChange;
    _byType[SceneData::Current().GetSlot(slot)->buildingId] += std::exchange(_lastChange, 0);
}
