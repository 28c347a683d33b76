#pragma once

#include <memory>
#include <string_view>

#include "progression/guide/steps/BaseGuideStep.h"

/// Makes the step that a row's `behaviour` names.
namespace GuideFactory {

/// Null without a row, and for an unknown behaviour.
std::unique_ptr<BaseGuideStep> GetStep(const GuideConfigData* cfg);
bool IsKnown(std::string_view behaviour);

}  // namespace GuideFactory
