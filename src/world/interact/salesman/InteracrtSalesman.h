#pragma once

#include "shell/ui/PopUpWindow.h"
#include "world/interact/BaseInteract.h"
#include "world/interact/salesman/UIInteractReward.h"

class SalesmanModel;
class UISalesmanFloatTalk;
class WayPoints;

/// A salesman walks in, waits for a tap, offers an investment for watching a video, and walks out again.
class InteracrtSalesman : public BaseInteract {
public:
    InteracrtSalesman();
    void Dispose() override;

    Ref<WayPoints> wayIn;
    Ref<WayPoints> wayOut;
    Ref<Node> transLookAt;
    /// Units a second.
    float walkSpeed = 5;

protected:
    void Bind(Fields& fields) override;
    void StartInteract() override;

private:
    using RewardWindow = PopUpWindow<UIInteractReward>;

    void Enter(Node& character);
    void Greet();
    void OpenOffer();
    void PlayVideo();
    void Invest();
    void Leave();
    void GoToPath(const std::vector<Vec3>& points, Callback<> onArrival);

    Ref<SalesmanModel> _modelSalesman;
    Ref<UISalesmanFloatTalk> _uiTalk;
    RewardWindow _uiReward;
    double _reward = 0;
    /// From when the pop-up appears until the player has taken the offer or turned it down.
    bool _isOffering = false;
};
