/*
 * Drives the arrival of visitors while a park is loaded. Loading creates the manager, and from
 * then on Update lets in those whose time has come and rolls a new group when the one-second
 * window ends. A tap on the main hall adds a second group to the running window. Unloading
 * disposes of the manager and stops the rolls.
 */
#include "world/citizen/CitizenProcessor.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "framework/clock/TimeUtil.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenEvents.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenUtils.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

constexpr float kWindowSeconds = 1;

/// Larger parks draw larger groups.
std::span<const float> GetGroupSizeChances(int unlockedSlots) {
    // The entries of each row add up to 1, the first standing for a group of one.
    static constexpr std::array kSmallPark{0.5f, 0.35f, 0.15f};
    static constexpr std::array kMediumPark{0.15f, 0.35f, 0.35f, 0.15f};
    static constexpr std::array kLargePark{0.1f, 0.15f, 0.3f, 0.15f, 0.3f};
    if (unlockedSlots < 6) return kSmallPark;
    if (unlockedSlots < 8) return kMediumPark;
    return kLargePark;
}

std::unique_ptr<CitizenManager>& HeldManager() {
    return AppLocal<std::unique_ptr<CitizenManager>>();
}

void RemoveVisitor(const MEvent_CitizenRemove& event) {
    // A visit may end when no manager is held; the event is then ignored.
    if (HeldManager()) HeldManager()->Remove(*event.model);
}

}  // namespace

CitizenManager* CitizenProcessor::manager() {
    return HeldManager().get();
}

EventRoutes CitizenProcessor::listenModuleEvents() {
    return {
        On<MEvent_SceneLoadCitizen>(&CitizenProcessor::StartSpawning),
        On<MEvent_CitizenRemove>(RemoveVisitor),
        On<MEvent_CitizenBuildingGen>(&CitizenProcessor::AddBurst),
        On<MEvent_BuildingSlotUnlocked>(&CitizenProcessor::ChooseGroupSizes),
        On<MEvent_SceneUnload>(&CitizenProcessor::StopSpawning),
    };
}

void CitizenProcessor::StartSpawning() {
    HeldManager() = std::make_unique<CitizenManager>();
    _nextGenTimes.clear();
    _genTimeIndex = 0;
    _lastGenTime = -1;
    _isRunning = true;
    ChooseGroupSizes();
}

void CitizenProcessor::StopSpawning() {
    if (manager()) manager()->Dispose();
    HeldManager() = nullptr;
    _isRunning = false;
}

void CitizenProcessor::ChooseGroupSizes() {
    _citizenProps = GetGroupSizeChances(SceneData::Current().GetSlotUnlockCount());
}

void CitizenProcessor::Update() {
    if (!_isRunning) return;
    const float now = TimeUtil::shareRealTimeSincePlay();
    // The first update after loading only opens the window, so the first group is rolled a second
    // later at the earliest.
    if (_lastGenTime == -1) {
        _lastGenTime = now;
        return;
    }

    const float elapsed = now - _lastGenTime;
    // Relies on the times being sorted, as it stops at the first that is still to come.
    while (_genTimeIndex < _nextGenTimes.size() && elapsed > _nextGenTimes[_genTimeIndex]) {
        ++_genTimeIndex;
        manager()->Add();
    }
    if (elapsed < kWindowSeconds) return;
    // Nobody is lost here: every offset is below the window's length, so the loop above has
    // already let them all in.
    _nextGenTimes.clear();
    RollWindow(false);
    _lastGenTime = now;
}

void CitizenProcessor::AddBurst() {
    if (!manager()) return;
    // The roll starts the list over, so those who have come are struck off it.
    _nextGenTimes.erase(_nextGenTimes.begin(), _nextGenTimes.begin() + static_cast<std::ptrdiff_t>(_genTimeIndex));
    // The new offsets count from the window's opening, not from the tap. Three visitors rolled at
    // 0.6 seconds get 0, 0.33 and 0.67: two come at the next update, the third shortly after.
    RollWindow(true);
}

void CitizenProcessor::RollWindow(bool needVfx) {
    const int count = RollGroupSize();
    if (needVfx) manager()->vfxCount += count;
    for (int i = 0; i < count; ++i) {
        _nextGenTimes.push_back(kWindowSeconds * static_cast<float>(i) / static_cast<float>(count));
    }
    std::ranges::sort(_nextGenTimes);
    _genTimeIndex = 0;
}

int CitizenProcessor::RollGroupSize() const {
    // A first roll decides whether anyone comes at all, a second how many.
    if (CitizenUtils::GetPeopleCanProb() <= Random::Value()) return 0;
    const float roll = Random::Value();
    float sum = 0;
    for (int size = 1; const float chance : _citizenProps) {
        sum += chance;
        // With chances 0.5, 0.35 and 0.15, a roll of 0.6 passes the first sum, 0.5, but not the
        // second, 0.85, and gives a group of two.
        if (roll < sum) return size;
        ++size;
    }
    return 0;
}
