#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class Driver;

/// A game in progress, to start from instead of playing up to it. What is left out stays as the save has it.
struct ParkSetup {
    /// Its slot and its type are unlocked.
    struct Attraction {
        int slot = 0;
        int id = 0;
        int level = 0;
        int star = 0;
    };

    /// From words such as "0=100001 6=100003,20,1 cash=1e6 gold=50 level=3 satisfaction=80 tutorial". A slot's value is
    /// the attraction, then its level and its stars if any; -1 only unlocks the slot.
    static ParkSetup Parse(std::string_view text);

    std::vector<Attraction> attractions;
    std::optional<double> cash;
    std::optional<int64_t> gold;
    std::optional<int> level;
    std::optional<int> satisfaction;
    /// Without it, the tutorial counts as finished.
    bool tutorial = false;
    /// Changes anything else in the records or the tuning values, before the park loads.
    std::function<void()> adjust;
};

/// Goes from the start page into the park, and returns when the loading cover is gone.
void EnterPark(Driver& game);
/// The same, with the records changed as if the save had held `setup`.
void EnterPark(Driver& game, const ParkSetup& setup);
