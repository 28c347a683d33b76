/*
 * Leads from the start page to the park by events. A tap raises the loading cover; once that has
 * faded in, the page is removed and the tables are asked for. The cover closes on
 * MEvent_StartLoadingUIClose, which `_parkReady` is given to send when its awaited events have
 * come.
 */
#include "shell/start/StartMenuProcessor.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/display/EventTriggerComponent.h"
#include "shell/audio/BgmManager.h"
#include "shell/save/SaveEvents.h"
#include "shell/start/StartEvents.h"
#include "shell/start/UIStartPage.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"

EventRoutes StartMenuProcessor::listenModuleEvents() {
    return {
        On<MEvent_StartEnterMenu>(&StartMenuProcessor::HandleEnterStartMenu),
        On<MEvent_StartLoadingUIClose>(&StartMenuProcessor::HandleStartLoadingClose),
    };
}

void StartMenuProcessor::HandleEnterStartMenu() {
    BgmManager::Instance().Play("bgm01");
    if (const auto page = LayerManager::uiContainer().canvas->GetNode().Find("StartMenu")) OnStartPageLoad(*page);
}

void StartMenuProcessor::OnStartPageLoad(Node& page) {
    Log::Info("Enter start page");
    _startPage = page.GetComponent<UIStartPage>();
    LayerManager::uiContainer().AddMenu(page);
    _startPage->evtImageBg->onClick = {this, [this](const auto&) { OnStartPageClick(); }};
}

void StartMenuProcessor::OnStartPageClick() {
    // Cleared first, so that a second tap during the fade cannot begin the start again.
    _startPage->evtImageBg->onClick = nullptr;
    CommonUI::ShowLoadingScene("enter city...", {this, &StartMenuProcessor::OnEnterLoading});
}

// Runs when the cover has faded in, so the player does not see the page go.
void StartMenuProcessor::OnEnterLoading() {
    Log::Info("OnEnterLoading");
    if (const auto page = std::exchange(_startPage, nullptr)) LayerManager::uiContainer().RemoveMenu(page->GetNode());

    // These must be registered before MEvent_StartInitConfig goes out, since the loading it sets
    // off leads to the time check and the reading of the save.
    _parkReady.AddWaitingEvent<MEvent_SaveInitCompleted>();
    _parkReady.AddWaitingEvent<MEvent_StartEnterGameScene>();
    _parkReady.AddWaitingEvent<MEvent_StartCheckTime>();
    _parkReady.StartWaiting(MEvent_StartLoadingUIClose{});
    Dispatch(MEvent_StartInitConfig{});
}

void StartMenuProcessor::HandleStartLoadingClose() {
    CommonUI::CloseLoading({this, [] { Dispatch(MEvent_StartLoadingCloseOver{}); }});
}
