#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

class Driver;

/// What must hold whatever the player does: no error line, no balance that is negative or not a number, and no save
/// that does not load, but for one that the run starts from. That the player is never trapped is up to `FindWayBack`.
class Invariants : public Object {
public:
    /// Watches the log while it lives.
    explicit Invariants(Driver& game);
    ~Invariants() override;

    /// Throws what is wrong. The game must be running.
    void Check();

    /// Call it just before an ordinary quit: the next save to be read must hold the present balances.
    void ExpectBalancesKept();
    /// Call it after each start.
    void WatchLoading();

private:
    void CheckLog();
    static void CheckBalances();
    void CheckSave();
    void CompareLoadedBalances();

    Driver& _game;
    Log::Sink _earlierSink;
    /// Any thread may log.
    std::mutex _mutex;
    std::optional<std::string> _firstError;
    std::filesystem::file_time_type _checkedSaveTime;
    /// The one that is there when the run starts. Like a player's, it may be damaged, and the game is to set it aside.
    std::optional<std::string> _startingSave;
    bool _isStartingSaveJudged = false;
    bool _startsFromDamagedSave = false;
    std::optional<std::string> _balancesAtQuit;
};
