/*
 * Offers the pool's reward in a bubble and pays it on a tap, or after a video when the cash
 * feature is on. The amount is worked out before the bubble loads and kept, so the sum shown
 * matches the sum paid.
 */
#include "world/interact/wishpool/InteractWishPool.h"

#include "business/cash/CashManager.h"
#include "engine/assets/Fields.h"
#include "shell/ads/VideoOffer.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "world/interact/wishpool/UIWishPoolFloat.h"

template class ComponentType<InteractWishPool>;

namespace {

constexpr const char* _FLOAT_UI_PATH = "UI/interact/wishpool/UIInteractWishFloat";
constexpr const char* _FLOAT_UI_CASH_PATH = "UI/interact/wishpool/UIInteractWishFloatCash";

constexpr Vec2 kBubbleOffset{5, 50};

}  // namespace

void InteractWishPool::Dispose() {
    Discard(_uiTalk);
    BaseInteract::Dispose();
}

void InteractWishPool::Bind(Fields& fields) {
    BIND_FIELDS(fields, transPool);
}

void InteractWishPool::StartInteract() {
    _reward = GetIncome(GlobalConfig::Instance().wishReward);
    Create(CashManager::GetCashEnable() ? _FLOAT_UI_CASH_PATH : _FLOAT_UI_PATH,
           [this](Node& view) { ShowBubble(view); });
}

void InteractWishPool::ShowBubble(Node& view) {
    _uiTalk = view.GetComponent<UIWishPoolFloat>();
    _uiTalk->SetMoney(_reward);
    // Follows the same setting that picked the template in StartInteract.
    if (CashManager::GetCashEnable()) _uiTalk->SetCash();
    _uiTalk->SetCallback({this, &InteractWishPool::HandleTap});
    _uiTalk->ShowOver(transPool, kBubbleOffset);
}

void InteractWishPool::HandleTap() {
    if (CashManager::GetCashEnable()) {
        // The bubble stays up until Collect, so the player can tap again after turning the video
        // down.
        OfferVideo(Tr("是否看广告领取奖励?"), {this, &InteractWishPool::Collect}, "WishPool");
    } else {
        Collect();
    }
}

void InteractWishPool::Collect() {
    // Every skipped video has left one of these calls waiting.
    if (_isDisposed) return;
    // The bubble's position must be read before End, which discards the bubble and empties
    // _uiTalk.
    GrantMoney(_reward, _uiTalk->GetNode().GetPosition());
    End();
}
