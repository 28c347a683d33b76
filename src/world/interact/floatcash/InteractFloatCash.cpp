#include "world/interact/floatcash/InteractFloatCash.h"

#include "shell/ads/ADManager.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "world/interact/floatcash/UIInteractFloatCash.h"

void InteractFloatCash::Dispose() {
    Discard(_uiReward);
    BaseInteract::Dispose();
}

void InteractFloatCash::StartInteract() {
    Create(_REWARD_UI_PATH, [this](Node& view) {
        _uiReward = view.GetComponent<UIInteractFloatCash>();
        _uiReward->onClickCall = {this, &InteractFloatCash::OfferVideo};
        _uiReward->onPlayEnd = {this, &InteractFloatCash::End};
        LayerManager::uiContainer().AddMenu(view);
    });
}

void InteractFloatCash::OfferVideo() {
    // The box often outlasts the flight, and its button must still play the video.
    const Callback<> end{this, &InteractFloatCash::End};
    const auto playVideo = [end] { ADManager::Instance().PlayAD(end, "InteractFloatCash"); };
    CommonUI::ShowADConfirm("", Tr("是否观看广告获取红包?"), true, Callback<>::Unowned(playVideo));
}
