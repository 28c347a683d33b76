#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

enum class BuildingCurrency;
class Image;
class Text;

/// An amount with its icon, rising from a point of the screen.
class UIScreenFloatMoney : public Component {
public:
    void SetData(BuildingCurrency currency, double value);
    /// Starts the rise, or starts it again.
    void Play(Vec2 position);

    /// The part that moves.
    Ref<Node> transPos;
    Ref<Image> imageCurrency;
    Ref<Text> textMoney;
    Callback<> onFloatCompleted;

protected:
    void Bind(Fields& fields) override;
};
