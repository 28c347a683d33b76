#pragma once

#include <deque>
#include <map>

#include "engine/core/Object.h"
#include "framework/module/ModuleEvent.h"

/// Counts what the attractions earn in tickets and tips. Prizes, gifts and idle income are left out.
/// It also counts what is spent.
class Takings : public Object {
public:
    /// Call it in the park, and again after every restart.
    void Watch();
    /// Keeps `GetRate` up to date. `now` is in seconds of play.
    void Sample(double now);

    double GetTotal() const { return _total; }
    /// Of one attraction type.
    double GetTotal(int type) const { return _byType.contains(type) ? _byType.at(type) : 0; }
    double GetSpending() const { return _spending; }
    /// Coins a second, over the last few minutes. At least 1.
    double GetRate() const;
    /// Whether the money has ever been anything but a whole number.
    bool HasSeenFraction() const { return _hasSeenFraction; }

private:
    struct Reading {
        double time;
        double total;
    };

    void Hear(const AnyEvent& event);
    void Credit(int slot);

    double _total = 0;
    std::map<int, double> _byType;
    double _spending = 0;
    double _cash = 0;
    double _lastChange = 0;
    bool _hasSeenFraction = false;
    std::deque<Reading> _readings;
};
