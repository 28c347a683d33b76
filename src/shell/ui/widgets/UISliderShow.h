#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

/// Slides a panel in from off the screen whenever it is shown.
class UISliderShow : public Component {
public:
    bool isSliderX = true;
    bool isSliderY = true;
    /// From the right instead of the left, and from above instead of below.
    bool reverseX = false;
    bool reverseY = false;
    Ref<Node> slideRoot;
    Ease moveType = Ease::InOutCirc;
    float sliderTime = 1;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnEnable() override;

private:
    void Slide();

    /// Where the panel belongs, in the world.
    Vec3 _home{0};
    bool _isStart = false;
};
