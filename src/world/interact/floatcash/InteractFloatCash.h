#pragma once

#include "world/interact/BaseInteract.h"
#include "world/interact/InteractType.h"

class UIInteractFloatCash;

/// A red packet crosses the screen, and a tap on it offers a video. It ends with the flight or with the video, and
/// credits nothing itself.
class InteractFloatCash : public BaseInteract {
public:
    InteractFloatCash() : BaseInteract(InteractType::FloatCash) {}
    void Dispose() override;

protected:
    void StartInteract() override;

private:
    static constexpr const char* _REWARD_UI_PATH = "UI/interact/floatcash/InteractFloatCash";

    void HandleTap();

    Ref<UIInteractFloatCash> _uiReward;
};
