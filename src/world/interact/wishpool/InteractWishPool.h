#pragma once

#include "world/interact/BaseInteract.h"
#include "world/interact/InteractType.h"

class UIWishPoolFloat;

/// Money waits over the wish pool until it is tapped. With the cash feature on, it costs a video.
class InteractWishPool : public BaseInteract {
public:
    InteractWishPool() : BaseInteract(InteractType::Wish) {}
    void Dispose() override;

    Ref<Node> transPool;

protected:
    void Bind(Fields& fields) override;
    void StartInteract() override;

private:
    void ShowBubble(Node& view);
    void HandleTap();
    void Collect();

    Ref<UIWishPoolFloat> _uiTalk;
    double _reward = 0;
};
