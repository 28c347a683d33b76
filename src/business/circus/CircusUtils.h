#pragma once

#include <string_view>

class SceneAbstractData;
class SlotAbstractData;

/// The formulas of the park's business. They change nothing.
namespace CircusUtils {

// Bonuses are fractions, worked out in single precision, and 0 for whatever is unknown.

/// `key` is a development branch.
double GetDevAddition(std::string_view sceneName, std::string_view key);
/// What the running campaign adds to the chance that a passer-by comes in.
float GetPublicConvertEffect(std::string_view sceneName);
/// What the running campaign adds to the chance that passers-by appear.
float GetPublicAppearEffect(std::string_view sceneName);

/// One tip in a show of `playerCount` visitors that earns `earnMoney`. At least 1.
double GetTip(double earnMoney, const SlotAbstractData& slot, int playerCount, bool isCritical);
/// Seconds between automatic tips. It follows the current scene, the only one whose attractions run.
float GetTipAutoCD(std::string_view sceneName);
/// The estimate of a minute's income, to which rewards and some prices are scaled. 0 for null.
double GetMinIncome(const SceneAbstractData* sceneData);

}  // namespace CircusUtils
