#pragma once

#include "engine/core/Math.h"

enum class BuildingCurrency;

/// Amounts that float over everything else. Positions are screen pixels, as a UI node's `GetPosition` gives them.
namespace CommonFloatUI {

/// The amount and its icon rise from `pos`. There is one such label: a call while it floats starts it again.
void ShowFloat(BuildingCurrency currency, double value, Vec3 pos);
/// Icons fly from `srcPos` to `targetPos`, where the amount then rises. `timeScale` stretches every duration.
void ShowMultiFloat(BuildingCurrency currency, double value, Vec3 srcPos, Vec3 targetPos, float timeScale = 1);

}  // namespace CommonFloatUI
