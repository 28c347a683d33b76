#pragma once

#include "engine/scene/Node.h"

class Button;
class Text;

/// The HUD's notice of the next match, which leads to its entry window or to the reward of the last.
class UIHUDPayDay : public Component {
public:
    void Refresh();

    Ref<Text> textContent;
    Ref<Button> btnOpen;
    Ref<Node> objReward;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// Seconds.
    static constexpr float _CHECK_ONLINE_INTERVAL = 10;

    float _lastOnlineTime = -30;
};
