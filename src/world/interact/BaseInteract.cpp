/*
 * Carries the steps shared by all interactions: loading views, paying the park and ending. A
 * subclass loads its parts through Create and calls End when it is done, which announces the end
 * and then disposes.
 */
#include "world/interact/BaseInteract.h"

#include "business/circus/CircusUtils.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/boot/GameLoader.h"
#include "shell/hud/UIHUD.h"
#include "world/interact/InteractEvents.h"
#include "world/scene/SceneData.h"

void BaseInteract::Create(const std::string& path, std::function<void(Node&)> onCreated) {
    const auto onLoaded = [this, onCreated = std::move(onCreated)](const Template* source,
                                                                   const std::string& loadedPath) {
        if (!source) {
            Log::Error("interaction template is missing : {}", loadedPath);
        } else if (!_isDisposed) {
            // A load can finish after disposal, and a view made then would have nobody left to
            // discard it.
            onCreated(*source->Instantiate());
        }
    };
    GameLoader::LoadObject<Template>(path, {this, onLoaded});
}

void BaseInteract::End() {
    // Several callbacks may lead here; the guard lets one end event out per interaction.
    if (_isDisposed) return;
    Dispatch(MEvent_InteractEnd{.interactType = interactType});
    Dispose();
}

double BaseInteract::GetIncome(float minutes) {
    return CircusUtils::GetMinIncome(&SceneData::Current()) * minutes;
}

void BaseInteract::GrantMoney(double amount, Vec3 flyFrom) {
    SceneData::Current().AddCash(amount);
    UIHUD::FlyMoneyIn(amount, flyFrom);
    CommonEventList::SaveSoonAndRefreshHUD();
}
