#pragma once

#include <string>

#include "engine/core/Callback.h"

/// Spends the current scene's money or the player's diamonds, or tells the player that there is too little.
/// A payment is followed by a save and a refresh of the HUD.
namespace PaymentUI {

/// Asks first, with `content` as the question.
void PayMoney(std::string content, double cost, Callback<> callback);
/// `callback` runs once the money is paid.
void PayMoneyWihoutComfirm(double cost, const Callback<>& callback);
/// The cost is rounded up. Returns whether it was paid. Diamonds are the same in every scene.
bool PayGold(double cost, const std::string& sceneName = {});

}  // namespace PaymentUI
