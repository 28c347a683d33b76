#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/collections/OrderedMap.h"
#include "world/building/BuildingAbstractData.h"
#include "world/scene/SlotAbstractData.h"

enum class AchievementType;
struct SceneConfigData;
struct SceneSaveSingleData;

/// All that the player owns and has achieved in one park. It keeps its address, as its slots and attraction records
/// do, for the whole run. Wall-clock times are seconds since 2019.
class SceneAbstractData {
public:
    /// The end time of a development or a campaign that is not running.
    static constexpr int kNotRunning = -1;

    static std::unique_ptr<SceneAbstractData> CreateNew(const SceneConfigData& sceneCfg);
    /// Fills a record that has just been made, and adds what the tables have gained since it was saved.
    void InitBySaveData(const SceneSaveSingleData& data);
    SceneSaveSingleData ToSaveData() const;

    /// Null when the scene has no such slot.
    SlotAbstractData* GetSlot(int index);
    /// Null when the scene has no such attraction type.
    BuildingAbstractData* GetBuildingData(int buildingId);
    int GetSlotUnlockCount() const;
    bool isUnlockFunc(std::string_view funcName) const;

    /// Starts the play clock, which `FlushEnterTime` brings up to date.
    void SetFirstEnterTime();
    void FlushEnterTime();

    /// Park money. A change also stamps `lastSaveTime`.
    double cash() const { return _cash; }
    void SetCash(double cash);
    void AddCash(double amount) { SetCash(_cash + amount); }
    double repute() const { return _repute; }
    void SetRepute(double repute) { _repute = repute; }

    // Lifetime totals. A change is reported to the achievements.
    double historyCash() const { return _historyCash; }
    void SetHistoryCash(double total);
    double historyRepute() const { return _historyRepute; }
    void SetHistoryRepute(double total);
    int64_t historyPeople() const { return _historyPeople; }
    void SetHistoryPeople(int64_t total);
    int64_t historyClickHall() const { return _historyClickHall; }
    void SetHistoryClickHall(int64_t total);
    /// The highest ever reached: a lower value is ignored.
    int historySatisfaction() const { return _historySatisfaction; }
    void SetHistorySatisfaction(int value);

    std::string sceneName;
    std::deque<SlotAbstractData> slotDatas;
    std::vector<BuildingAbstractData> buildingDatas;
    int satisfaction = 0;
    int level = 0;
    /// By function id. Not saved: it follows from `level`.
    std::map<std::string, bool, std::less<>> unlockFuncs;

    /// By branch: its level, and the wall-clock time at which its research ends.
    OrderedMap<std::string, int> devLevels;
    OrderedMap<std::string, double> devUpTime;
    /// By campaign: how often it was started, and the wall-clock time at which it ends.
    OrderedMap<int, int> publicTimesMap;
    OrderedMap<int, int64_t> publicMap;

    /// The play clock, in seconds; -1 in a new scene.
    float enterTime = 0;
    /// The real time at which the play clock was last advanced. Not saved.
    float tempEnterTime = 0;
    /// The position of the current match in its table.
    int matchIndex = 0;
    /// On the play clock; -1 after the last match.
    float nextMatchTime = 0;
    /// 1 once the fee is paid.
    int matchStatus = 0;
    /// The position of the match whose reward is waiting, or -1.
    int matchReward = 0;

    /// The wall-clock time from which idle income is counted.
    int64_t lastSaveTime = kUnfilled;
    /// Counted and not yet collected.
    int64_t idleTime = 0;
    double idleCash = 0;

private:
    /// The first value that replaces this one is not progress, and is not reported.
    static constexpr int kUnfilled = -1;

    static std::vector<SlotSaveData> CreateSlots(const std::string& sceneName);
    static std::vector<BuildingAbstractData> CreateBuilding(const std::string& sceneName);
    void AddSlots(const std::vector<SlotSaveData>& slots);
    void CheckCreateNewBuilding();
    void CheckCreateDevelopment(int startLevel);
    /// Takes the saved campaigns, or makes them anew unless both of their maps were saved.
    void CheckCreatePublic(const SceneSaveSingleData& data);
    template <typename T>
    void SetHistory(T& history, T value, AchievementType type);

    double _cash = kUnfilled;
    double _repute = kUnfilled;
    double _historyCash = kUnfilled;
    double _historyRepute = kUnfilled;
    int64_t _historyPeople = kUnfilled;
    int64_t _historyClickHall = kUnfilled;
    int _historySatisfaction = kUnfilled;
};
