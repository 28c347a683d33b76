#pragma once

#include "engine/scene/Node.h"

class Button;
class Text;

/// Free diamonds for a video, or the time until the next ones.
class UIPayFreeExchangeCell : public Component {
public:
    void RefreshUI();

    Ref<Text> textMoney;
    Ref<Text> textRemainTimes;
    Ref<Button> btnExchange;
    Ref<Button> btnCountDown;
    Ref<Text> textCountDown;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    static constexpr float _CHECK_INTERVAL = 1;

    bool _isRunning = false;
    float _lastTime = 0;
};
