/*
 * Finds the config band for the current satisfaction; without one, the factor leaves income
 * unchanged.
 */
#include "world/satisfaction/SatisfactionUtils.h"

#include "shell/config/SatisfactionConfig.h"
#include "world/scene/SceneData.h"

float SatisfactionUtils::GetSatisfationEffect() {
    const auto* band = SatisfactionConfig::Instance().GetCfg(SceneData::Current().satisfaction);
    return band ? band->effect : 1;
}
