#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Image;
class UIModelBlind;

/// The bar that fills over an attraction during its show.
class UIBuildingProgress : public Component {
public:
    static std::string_view GetPoolKey() { return "UIBuildingProgress"; }
    std::string_view GetObjPoolKey() const { return GetPoolKey(); }

    /// Starts from empty, to be full after that many real seconds.
    void SetData(float countTime);

    Ref<Image> imageProgress;
    Ref<UIModelBlind> modelBlind;

protected:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    float _startTime = 0;
    float _recordTime = 0;
};
