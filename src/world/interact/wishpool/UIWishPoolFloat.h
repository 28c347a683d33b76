#pragma once

#include <optional>

#include "world/interact/UIInteractBubble.h"

class Text;

/// The bubble that bobs over the wish pool and shows its reward.
class UIWishPoolFloat : public UIInteractBubble {
public:
    void SetMoney(double money);
    /// Shows what a video is worth in cash, from now on, if the template has a label for it.
    void SetCash();

    Ref<Text> textMoney;
    Ref<Text> textCash;
    Ref<Node> transAnimNode;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// In hundredths.
    std::optional<int> _rewardCash;
};
