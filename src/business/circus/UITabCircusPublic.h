#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

class Button;
class Graphic;
class Image;
class SceneAbstractData;
class Text;
class Toggle;
class ToggleGroup;
struct DevPublicConfigData;

/// The publicity tab: a row of campaigns over the details of the selected one. The row is paged when the template has
/// fewer toggles than there are campaigns.
class UITabCircusPublic : public Component {
public:
    void RefreshUI(SceneAbstractData& scene);

    /// A toggle, a picture and a name for each position of the row.
    std::vector<Ref<Toggle>> toggleList;
    std::vector<Ref<Image>> toggleImages;
    std::vector<Ref<Text>> toggleText;
    Ref<ToggleGroup> toggleGroup;
    Ref<Button> btnPublic;
    Ref<Button> btnLast;
    Ref<Button> btnNext;
    Ref<Image> imageCampaign;
    Ref<Text> textIntro;
    Ref<Text> textEffect;
    Ref<Text> textDuration;
    Ref<Text> textTimes;
    Ref<Text> textRemainTime;
    Ref<Graphic> imageRemainTimeBg;
    Ref<Graphic> imageEffect;
    /// A dark plate for the effect while it is written in orange or gold.
    Ref<Node> objEffectPlate;
    /// The face and the label of `btnPublic`, which turn grey while it stays clickable.
    Ref<Graphic> imagePublic;
    Ref<Text> textGreyPublic;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    static constexpr std::string_view _PUBLIC_ICON_PATH = "UI/RawRes/atlas_public/public_icon{0}";
    static constexpr float _UPDATE_INTERVAL = 0.5f;
    static constexpr int kCampaignCount = 5;
    static constexpr std::array<int, kCampaignCount> _blindPublicIndex{100001, 100002, 100003, 100004, 100005};

    void Init();
    void LayOutPage();
    void TurnPage(int step);
    void OnToggle(bool isOn);
    void Publish();
    /// The place in `_blindPublicIndex` of the campaign at that position of the row.
    int ToCampaignPlace(int position) const { return (position + _startIndex) % kCampaignCount; }
    std::optional<int> FindRunningCampaign() const;
    /// Null when the table lacks it.
    const DevPublicConfigData* GetSelected() const;

    void RefreshSelection();
    void RefreshEffect(const DevPublicConfigData& row, bool isEnhanced);
    /// What changes by itself: the countdown, or the price.
    void RefreshLiveParts();

    Color _effectGround;
    Color _effectColor;
    Color _runningEffectGround;
    Color _runningEffectColor;

    /// By campaign: its position in the row, or -1 when it is not on the page.
    std::map<int, int> _blindToggleIndex;
    int _selectIndex = 0;
    int _startIndex = 0;
    SceneAbstractData* _sceneData = nullptr;
    /// Until a running campaign has been selected for the player.
    bool _isFirst = true;
    bool _isInited = false;
    /// Whether the selected campaign runs.
    bool _isRunning = false;
    float _lastUpdateTime = 0;
};
