#pragma once

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Driver;
class SceneAbstractData;
class Takings;

/// Watches a game from its start, and notes its pace. Times are seconds of play.
class Timeline {
public:
    using Report = std::function<void(const nlohmann::ordered_json& line)>;

    /// `report` gets a line for each milestone, and one for the income of every five minutes.
    Timeline(Driver& game, const Takings& takings, Report report);

    /// Call it between the player's turns. Throws when diamonds were spent, or the money is not a whole number.
    void Observe(double now);
    /// Every slot and attraction is bought, the top park level reached, and the last contest's prize collected.
    bool IsFinished() const { return _times.contains("finished"); }
    nlohmann::ordered_json Summarize() const;

private:
    /// The longest of some kind of stretch: in the first ten minutes, in the first hour, and ever.
    class Stretches {
    public:
        /// The time since the last call counts unless the stretch was over both then and now.
        void Observe(double now, bool isOver);
        nlohmann::ordered_json Summarize() const;

    private:
        double _start = 0;
        bool _wasOver = false;
        std::array<double, 3> _longest{};
    };

    /// Reports the milestone the first time that it is reached.
    void Mark(const std::string& milestone, bool isReached = true);
    void MarkMilestones(SceneAbstractData& park);
    void MarkAttractions(const SceneAbstractData& park);
    void ObserveIncome(const SceneAbstractData& park, double elapsed);
    nlohmann::ordered_json GetTime(const std::string& milestone) const;

    Driver& _game;
    const Takings& _takings;
    Report _report;
    double _now = 0;
    std::map<std::string, double> _times;
    int _parkLevels = 0;

    Stretches _waits;
    /// Stretches in which the player chose to buy nothing.
    Stretches _savings;
    double _spending = 0;
    int64_t _diamonds = 0;
    double _secondsOverdue = 0;

    /// Of the running five minutes.
    struct {
        double start = 0;
        double takingsBefore = 0;
        /// What being away instead would have paid.
        double idleIncome = 0;
        int slotsBefore = 0;
    } _period;
    /// The idle income as a share of the takings, in each period. The lowest counts from the third slot on.
    std::optional<long> _lowestIdlePercent;
    std::optional<long> _highestIdlePercent;
};
