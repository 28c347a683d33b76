#include "progression/achievement/AchievementChecker.h"

void AchievementChecker::CheckHandleTrigger(AchievementTypes, const AchievementTrigger&) {}
