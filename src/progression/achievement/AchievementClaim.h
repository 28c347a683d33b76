#pragma once

#include "engine/scene/Node.h"
#include "progression/achievement/AchievementShowData.h"

/// What a claim button does, in the list and on the HUD: floats the reward from `button` and asks for it to be paid,
/// after a video when one is due. Does nothing unless the achievement can be claimed.
void ClaimAchievement(const Ref<AchievementShowData>& showData, Node& button);
