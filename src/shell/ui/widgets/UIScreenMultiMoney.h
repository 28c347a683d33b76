#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

enum class BuildingCurrency;
class Image;
class Text;

/// A handful of icons that scatter and then fly to a target, where the amount rises.
class UIScreenMultiMoney : public Component {
public:
    void SetData(BuildingCurrency currency, double value);
    void Play(Vec3 source, Vec3 target, float timeScale);

    /// The amount's label, hidden until the first icon arrives.
    Ref<Node> transPos;
    /// At least two.
    std::vector<Ref<Image>> listImage;
    Ref<Text> textMoney;
    /// When the icons have landed and the amount has risen.
    Callback<> onFloatCompleted;

protected:
    void Bind(Fields& fields) override;
    void Start() override { transPos->SetActive(false); }

private:
    void Fly(size_t index, Vec3 source);
    void RaiseAmount();
    void CompletePhase(bool& isCompleted);

    bool _isListPlayCompleted = false;
    bool _isTextPlayCompleted = false;
    Vec3 _targetPos{0};
    float _timeScale = 1;
};
