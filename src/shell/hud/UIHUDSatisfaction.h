#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;
class Text;
struct SatisfactionConfigData;

/// The park's satisfaction on the HUD, as a number and a face, with a panel that explains it.
class UIHUDSatisfaction : public Component {
public:
    Ref<Button> btnSatisfaction;
    Ref<Text> textSatisfaction;
    Ref<Image> imageSatisFace;
    Ref<Node> objSatisfactionDetail;
    Ref<Text> textSatisfactionTitle;
    Ref<Text> textSatisfactionDetail;
    Ref<Button> btnSatisfactionClose;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    static constexpr const char* _IMAGE_SATIS_ICON_PATH = "UI/RawRes/atlas_common/common_satis_icon_{0}";
    /// Seconds.
    static constexpr float _CHECK_SATIS_INTERVAL = 1;

    void ToggleDetail();
    void Refresh();
    void WriteDetail(const SatisfactionConfigData& currentBand);

    bool _isShowDetail = false;
    int _lastSatisfaction = -1;
    float _lastSatisTime = -1;
};
