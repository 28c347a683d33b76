#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/UIWindow.h"

class Image;
class Text;
struct MatchConfigData;

/// Celebrates a won match and offers its reward.
class UIPayDayReward : public UIWindow {
public:
    using MatchCallback = Callback<const MatchConfigData&>;

    void SetData(const MatchConfigData& cfg);

    /// One of the two is called, once, as the window goes.
    MatchCallback OnRewardCall;
    MatchCallback OnCloseCall;

    Ref<Text> textGold;
    Ref<Text> textMoney;
    Ref<Text> textDesc;
    Ref<Image> imageBg;
    Ref<Image> imageLogo;
    Ref<Graphic> imageCurrencyBg1;
    Ref<Graphic> imageCurrencyBg2;
    Ref<Button> btnGet;
    /// A colour for each match, from ID 1 on.
    std::vector<Color> colotCurrencyBgs;
    std::vector<Color> colotFonts;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnClosed() override { Answer(OnCloseCall); }

private:
    static constexpr const char* _IMAGE_BG_PATH = "UI/RawRes/atlas_match/ui_match_bg{0}";
    static constexpr const char* _IMAGE_LOGO_PATH = "UI/RawRes/atlas_match/ui_match_logo{0}";

    void OnClickGet();
    void Answer(const MatchCallback& call);

    const MatchConfigData* _cfg = nullptr;
};
