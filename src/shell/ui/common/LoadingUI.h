#pragma once

#include "engine/scene/Component.h"

class Text;

/// The mask that blocks the screen while something is fetched. Most waits are over in a few frames, so it shows
/// `objFirst` at first and `objLast` only when one drags on.
class LoadingUI : public Component {
public:
    /// Seconds.
    static constexpr float FIRST_INTERVAL = 1;

    Ref<Node> objFirst;
    Ref<Node> objLast;
    Ref<Text> textContent;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { SetDraggingOn(false); }

private:
    void SetDraggingOn(bool draggingOn);

    float _lastShowTime = 0;
};
