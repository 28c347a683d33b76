#pragma once

#include <cstdint>

struct PayExchangeConfigData;

/// The terms of the shop's offers, which its window shows and its processor applies.
namespace PayUtils {

/// The money that the offer gives in the current scene. It grows with the park's income.
double GetExchangeCash(const PayExchangeConfigData& cfg);
/// Whether free diamonds are still cooling down.
bool IsFreeGoldCoolingDown();
/// In seconds.
int64_t GetFreeGoldWait();
/// Today's allowance is not used up, and the cool-down is over.
bool CanTakeFreeGold();

}  // namespace PayUtils
