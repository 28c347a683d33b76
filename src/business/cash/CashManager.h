#pragma once

#include <array>
#include <string>
#include <string_view>

class Node;

/// Cash, the red packets: a currency of the player's that is counted in hundredths and can be withdrawn.
class CashManager {
public:
    /// The balance needed for the first withdrawal, and for every later one.
    static constexpr std::array cashLvToCash{2000, 10000};

    static CashManager& Instance();
    /// The switch of the whole feature, which is a build setting.
    static bool GetCashEnable();
    /// 2000 is "20" and 1234 is "12.34".
    static std::string FormatCash(int hundredths);
    /// Flies red packets from the middle of the screen to `target`.
    static void FlyCash(int hundredths, const Node& target);

    /// The balance needed for the next withdrawal.
    int GetLimit() const;
    /// What a video is worth. It stays the same until the next credit, and is -1 when the table has no such figure.
    int GetADReward();
    /// Credits the player.
    void SaveCash(int cash);
    /// Marks where an offer of cash would be shown. The game makes none.
    void DispatchShow(std::string_view /*reason*/) {}

private:
    int _lastCashTimes = -1;
    int _lastCent = -1;
};
