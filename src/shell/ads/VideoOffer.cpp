#include "shell/ads/VideoOffer.h"

#include "shell/ads/ADManager.h"
#include "shell/ui/CommonUI.h"

void OfferVideo(std::string question, Callback<> reward, std::string reason) {
    // The box may outlast the reward's owner, and its button must still play the video.
    const auto play = [reward = std::move(reward), reason = std::move(reason)] {
        ADManager::Instance().PlayAD(reward, reason);
    };
    CommonUI::ShowADConfirm("", std::move(question), true, Callback<>::Unowned(play));
}
