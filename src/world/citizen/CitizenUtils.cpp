/*
 * Keeps the last tap on a waiting attraction in one record of type LastClick, and works out
 * walking speeds and the visitor chance for the current scene. Both the extra speed and the chance
 * go through the same fever choice, so they change together when the scene's fever status does.
 */
#include "world/citizen/CitizenUtils.h"

#include "business/circus/CircusUtils.h"
#include "business/circus/FeverData.h"
#include "framework/clock/TimeUtil.h"
#include "shell/config/DevConfig.h"
#include "shell/config/GlobalConfig.h"
#include "world/scene/SceneData.h"

namespace {

struct LastClick {
    float time = -1;
    int slotIndex = -1;
};

const std::string& GetSceneName() {
    return SceneData::Current().sceneName;
}

/// 0 outside a fever.
float ChooseByFever(float normal, float doubled) {
    const int status = FeverData::Instance().GetFeverStatus(GetSceneName());
    if (status == FeverData::FEVER_NONE) return 0;
    // Any status other than none or double counts as a normal fever; the extra speed is thus 0, 5
    // or 10.
    return status == FeverData::FEVER_DOUBLE ? doubled : normal;
}

}  // namespace

float CitizenUtils::lastClickTime() {
    return AppLocal<LastClick>().time;
}

int CitizenUtils::lastClickSlotIndex() {
    return AppLocal<LastClick>().slotIndex;
}

void CitizenUtils::SetLastClick(int slotIndex) {
    AppLocal<LastClick>() = {TimeUtil::shareRealTimeSincePlay(), slotIndex};
}

void CitizenUtils::ForgetLastClick() {
    AppLocal<LastClick>() = {};
}

float CitizenUtils::GetMoveSpeed(bool needSpeedUp) {
    return needSpeedUp ? 8 : 5;
}

float CitizenUtils::GetExtraMoveSpeed() {
    return ChooseByFever(5, 10);
}

float CitizenUtils::GetPeopleCanProb() {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    // Four parts add up here, and the last one is 0 outside a fever.
    return static_cast<float>(CircusUtils::GetDevAddition(GetSceneName(), DevConfig::DEV_PEOPLE_APPEAR)) +
           CircusUtils::GetPublicAppearEffect(GetSceneName()) + tuning.peopleComeProb +
           ChooseByFever(tuning.feverNormalAppear, tuning.feverDoubleAppear);
}
