/*
 * Turns the behaviour name in a tutorial row into a new step object. A constant table pairs each
 * name with a function that makes one class of step; GetStep searches it, makes the step and
 * passes ownership to the caller, while IsKnown does the same search without making anything.
 */
#include "progression/guide/GuideFactory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "progression/guide/steps/GuideClickUISteps.h"
#include "progression/guide/steps/GuideDialogSteps.h"
#include "progression/guide/steps/GuideHUDSteps.h"
#include "progression/guide/steps/GuideLevelUpSteps.h"
#include "progression/guide/steps/GuideParkSteps.h"
#include "progression/guide/steps/GuidePlaceBuildingStep.h"
#include "shell/config/GuideConfig.h"

namespace {

struct StepKind {
    std::string_view behaviour;
    std::unique_ptr<BaseGuideStep> (*make)();
};

// Gives the makers of different classes one signature, so that they fit in one table. A step class
// needs a default constructor and must derive from BaseGuideStep.
template <typename Step>
std::unique_ptr<BaseGuideStep> Make() {
    return std::make_unique<Step>();
}

// A behaviour can be used only once it has an entry here. Names must match exactly, including
// case, and the first match wins.
constexpr StepKind kKinds[] = {
    {"Open_Dialog", Make<GuideDialogStep>},
    {"Check_Building_Cost_Dialog", Make<GuideCheckBuildingCost>},
    {"Click_First_Slot", Make<GuidePlaceBuildingStep>},
    {"Select_First_Building", Make<GuideClickPlaceBuildingStep>},
    {"Click_First_Building", Make<GuideClickBuildingStep>},
    {"Click_Hall", Make<GuideClickHall>},
    {"Waiting_For_Tip", Make<GuideWaitingCircusPlay>},
    {"Click_Second_Slot", Make<GuideUnlockSecondSlotStep>},
    {"Click_Book_Entry", Make<GuideClickUIBookStep>},
    {"Unlock_Building", Make<GuideClickUnlockBuildingStep>},
    {"Click_LevelUp_Option", Make<GuideClickUILevelUpButton>},
    {"Click_LevelUp", Make<GuideClickUILevelUpSend>},
    {"Click_Fever", Make<GuideWaitingCircusFever>},
    {"Click_Achievement", Make<GuideClickUIAchievementStep>},
    {"Waiting_For_Unlock_Match", Make<GuideWaitingUnlockMatch>},
};

const StepKind* FindKind(std::string_view behaviour) {
    const StepKind* kind = std::ranges::find(kKinds, behaviour, &StepKind::behaviour);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

std::unique_ptr<BaseGuideStep> GuideFactory::GetStep(const GuideConfigData* cfg) {
    if (!cfg) {
        Log::Info("guide step is Null!");
        return nullptr;
    }
    const StepKind* kind = FindKind(cfg->behaviour);
    // An unknown name gives null without the log message that a missing row gets, so callers have
    // to test the result.
    if (!kind) return nullptr;
    std::unique_ptr<BaseGuideStep> step = kind->make();
    // Set after construction, so a step's constructor cannot read its row yet.
    step->cfg = cfg;
    return step;
}

bool GuideFactory::IsKnown(std::string_view behaviour) {
    return FindKind(behaviour) != nullptr;
}
