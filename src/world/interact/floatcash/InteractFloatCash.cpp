/*
 * Shows the flying packet and waits for its flight or a video to finish. Both lead to End, whose
 * guard ignores whichever comes second.
 */
#include "world/interact/floatcash/InteractFloatCash.h"

#include "shell/ads/VideoOffer.h"
#include "shell/config/Translate.h"
#include "shell/ui/LayerManager.h"
#include "world/interact/floatcash/UIInteractFloatCash.h"

void InteractFloatCash::Dispose() {
    Discard(_uiReward);
    BaseInteract::Dispose();
}

void InteractFloatCash::StartInteract() {
    Create(_REWARD_UI_PATH, [this](Node& view) {
        _uiReward = view.GetComponent<UIInteractFloatCash>();
        _uiReward->onClickCall = {this, &InteractFloatCash::HandleTap};
        _uiReward->onPlayEnd = {this, &InteractFloatCash::End};
        LayerManager::uiContainer().AddMenu(view);
    });
}

// The flight goes on while the offer is open, and may end the interaction first.
void InteractFloatCash::HandleTap() {
    OfferVideo(Tr("是否观看广告获取红包?"), {this, &InteractFloatCash::End}, "InteractFloatCash");
}
