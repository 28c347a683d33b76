#pragma once

namespace SatisfactionUtils {

/// What the current scene's satisfaction multiplies the income by. 1 outside every band.
float GetSatisfationEffect();

}  // namespace SatisfactionUtils
