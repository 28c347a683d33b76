/*
 * Brings the game up in one fixed sequence and has the records saved when it is paused or quits.
 * Start prepares the device, the language, the random seed and the UI layers before it adds the
 * modules, and the ads follow them. GameQuit saves through the same SaveNow.
 */
#include "shell/boot/GameInit.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/ComponentType.h"
#include "framework/http/HttpProxy.h"
#include "shell/GlobalData.h"
#include "shell/ads/ADManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/boot/GameQuit.h"
#include "shell/boot/ModuleList.h"
#include "shell/boot/RandomUtils.h"
#include "shell/save/SaveProcessor.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<GameInit>;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr size_t kTweenCapacity = 500;
constexpr size_t kSequenceCapacity = 50;

void InitLanguage() {
    std::string& language = GlobalData::Instance().Language;
    // The reference writes straight into GlobalData. English is the fallback passed for a missing
    // setting.
    language = Settings::Instance().GetString(GlobalData::PLAYERPREFS_LANGUAGE, LanguageEnum::English);
    Log::Info("Language : {}", language);
}

}  // namespace

void GameInit::SaveNow() {
    // A pause or a quit can come before the save has been read, so the check sits here for every
    // caller.
    if (SaveProcessor::IsInited()) CommonEventList::SaveNow();
}

void GameInit::Start() {
    GetNode().AddComponent<GameQuit>();
    HttpProxy::Instance();
    Device::Current().SetTargetFrameRate(kFramesPerSecond);
    Device::Current().SetScreenMaySleep(false);
    // This precedes the layers and the modules, so they find the language already set in
    // GlobalData.
    InitLanguage();
    RandomUtils::SetSeed(RandomConst::GetTimeSeed(), 0);
    LayerManager::Instance().Init();
    ModuleList::setup();
    ADManager::Instance().Init();
    Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
    GlobalData::Instance().ANDROID_APP_ID = Application::Current().GetOptions().build.appId;
}

void GameInit::OnPause(bool paused) {
    if (paused) SaveNow();
}
